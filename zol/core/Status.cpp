/*
 * Implements the outcome value: both constructors go through assign, and a default-made status is
 * category 0, code 0 with the success message. Inequality is the negation of equality, so the two
 * cannot drift apart.
 */
#include "zol/core/Status.h"

#include "zol/core/Strings.h"

namespace zol {
namespace core {

Status::Status() : m_code(0), m_category(0)
{
    assign(0, 0, "Completed successfully.");
}

Status::Status(int32_t category, int32_t code, const std::string& message) : m_code(0), m_category(0)
{
    assign(category, code, message);
}

Status::~Status() = default;

void Status::assign(int32_t category, int32_t code, const std::string& message)
{
    m_category = category;
    m_code = code;
    m_message = message;
}

void Status::setCategoryAndCode(int32_t category, int32_t code)
{
    // The message stays as it was; use assign to change all three together.
    m_category = category;
    m_code = code;
}

bool Status::operator==(const Status& other) const
{
    return m_code == other.m_code && m_category == other.m_category;
}

bool Status::operator!=(const Status& other) const
{
    return !(*this == other);
}

std::string Status::toString() const
{
    return "Category: " + strings::int32ToString(m_category) + "\nCode: " + strings::int32ToString(m_code) +
           "\nMessage: " + m_message;
}

} // namespace core
} // namespace zol
