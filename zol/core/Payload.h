#pragma once

#include <cstdint>
#include <memory>

namespace zol {
namespace core {

// A shared handle to one aligned, zero-filled byte buffer (4096-byte alignment by default).
// Copies share the bytes, not the size: append and clear give the changing payload a new
// buffer. The bytes are wiped before the last holder frees them. The reference count is
// atomic; the bytes themselves are not guarded. A payload whose allocation failed holds no
// bytes (size 0, null data).
class Payload {
public:
    // One allocation and its size; owned jointly by the payloads that refer to it.
    class BufferImplementation {
    public:
        BufferImplementation();
        ~BufferImplementation();
        BufferImplementation(const BufferImplementation&) = delete;
        BufferImplementation& operator=(const BufferImplementation&) = delete;

        uint8_t* data;
        uint32_t size;
    };

    Payload();
    explicit Payload(uint32_t size);
    Payload(uint32_t size, uint32_t alignment);
    // A null data leaves size zero bytes.
    Payload(const uint8_t* data, uint32_t size);
    Payload(const Payload& other);
    Payload& operator=(const Payload& other);
    ~Payload();

    uint8_t* getData() const;
    uint32_t getSize() const;
    // Index not below the size throws statusRequestOutOfBounds() by value.
    uint8_t& at(uint32_t index) const;
    uint8_t& operator[](uint32_t index) const;

    bool operator==(const Payload& other) const;
    bool isZeroFilled() const;
    void zeroFill();
    void clear();
    // Copies as many of other's bytes as fit; false when they did not all fit.
    bool copyFrom(const Payload& other);
    // A null data appends count zero bytes. When the new buffer cannot be had (no memory, or
    // a size beyond 2^32 - 1) the payload keeps its old bytes and size.
    void append(const uint8_t* data, uint32_t count);
    void appendPayload(const Payload& other);

private:
    void allocate(uint32_t size, uint32_t alignment);

    std::shared_ptr<BufferImplementation> m_buffer;
};

} // namespace core
} // namespace zol
