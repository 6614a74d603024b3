// The bare cost of reading a reply with Boost.PropertyTree, as the tool's XML reader calls it,
// for the benchmark to compare the whole command with.
#include <fstream>
#include <iostream>
#include <sstream>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: ptree_read <reply file>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(text, tree, boost::property_tree::xml_parser::trim_whitespace);
    std::cout << tree.size() << "\n";
    return 0;
}
