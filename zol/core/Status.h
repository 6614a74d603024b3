#pragma once

#include <cstdint>
#include <string>

namespace zol {
namespace core {

// The outcome of every toolkit operation that can fail: a code, the user-facing message and
// the category whose table gives the code its meaning. Two statuses are equal when code and
// category match; the message never takes part. It is also the toolkit's only exception
// object, thrown by value (for instance by an out-of-range Payload access).
class Status {
public:
    Status();
    // The category comes first here, the reverse of the field order.
    Status(int32_t category, int32_t code, const std::string& message);
    ~Status();

    void assign(int32_t category, int32_t code, const std::string& message);

    int32_t getCategory() const { return m_category; }
    int32_t getCode() const { return m_code; }
    std::string getMessage() const { return m_message; }
    bool isCategory(int32_t value) const { return m_category == value; }

    void setCategory(int32_t value) { m_category = value; }
    void setCode(int32_t value) { m_code = value; }
    void setMessage(const std::string& text) { m_message = text; }
    void setCategoryAndCode(int32_t category, int32_t code);

    bool operator==(const Status& other) const;
    bool operator!=(const Status& other) const;

    // "Category: <n>\nCode: <n>\nMessage: <text>", without a final line feed.
    std::string toString() const;

private:
    int32_t m_code;
    std::string m_message;
    int32_t m_category;
};

} // namespace core
} // namespace zol
