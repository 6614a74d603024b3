/*
 * Holds the wording of the licence agreement as two plain strings and runs no logic of its own.
 * The wording is split in two so that the line naming the product can be placed between the parts.
 * Both strings are built during start-up, so code that runs before main in another source file
 * must not rely on them.
 */
#include "frontend/VersionLicense.h"

namespace cli {
namespace version {

// A const at namespace scope is local to its source file by default; the extern declaration in the
// included header is what lets other files link to this one.
const std::string LICENSE_HEADER = "END-USER LICENSE AGREEMENT\n"
                                   "Read this agreement carefully before you install or use the software.\n";

// The compiler joins these pieces with nothing between them, so a piece that breaks off inside a
// sentence must keep its trailing space. Each paragraph is one long line ended by a line feed, and
// the piece holding only a line feed makes the empty line before the next clause. The last clause
// has no line feed, so whoever prints the text decides how it ends.
const std::string LICENSE_TEXT =
    "This agreement is made between you, the person or organisation that installs or uses this software, "
    "and Morva. By installing, copying or using the software you accept every term of this agreement; if you "
    "do not accept them, do not install or use the software.\n"
    "\n"
    "1. Licence. Morva grants you a non-exclusive, non-transferable licence to install and use the software, "
    "in object code form only, on hosts that you own or operate, for the sole purpose of managing Morva "
    "solid-state drives.\n"
    "\n"
    "2. Restrictions. You may make copies of the software only as needed for that purpose and for backup. "
    "You may not sell, rent, lease, sublicense or otherwise distribute the software, and you may not modify, "
    "translate, decompile or disassemble it, except as far as the law that applies to you expressly permits "
    "this despite this restriction.\n"
    "\n"
    "3. Ownership. The software is licensed, not sold. Morva and its suppliers keep all title and all "
    "intellectual property rights in the software and in every copy of it. Notices of ownership in the "
    "software must not be removed.\n"
    "\n"
    "4. Drive data. Commands of the software can update drive firmware, format drives, delete namespaces and "
    "change drive settings, which can make stored data unreadable. You are responsible for keeping backups "
    "of your data before you use such commands.\n"
    "\n"
    "5. No warranty. The software is provided \"as is\", without warranty of any kind, express or implied, "
    "including any warranty of merchantability, fitness for a particular purpose or non-infringement.\n"
    "\n"
    "6. Limitation of liability. As far as the law allows, Morva and its suppliers are not liable for any "
    "indirect, incidental, special or consequential damages, or for any loss of data, profits or business, "
    "arising out of the use of or the inability to use the software, even if advised of their possibility.\n"
    "\n"
    "7. Termination. This licence ends automatically if you fail to comply with any of its terms. When it "
    "ends you must stop using the software and destroy every copy of it in your possession.\n"
    "\n"
    "8. Export. You must comply with every export law and regulation that applies to the software.\n"
    "\n"
    "9. Entire agreement. This agreement is the entire agreement between you and Morva about the software. "
    "If any part of it is held unenforceable, the rest remains in force.";

} // namespace version
} // namespace cli
