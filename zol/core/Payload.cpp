/*
 * Manages byte buffers that several handles can share. Each handle points to a reference-counted
 * block, and reads, writes and zeroFill act on that block, so every sharing handle sees them.
 * Operations that change the size build or take another block and switch only the handle they are
 * called on. A handle always has a block, even when empty, which is why the methods follow
 * m_buffer without testing it.
 */
#include "zol/core/Payload.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <malloc.h>

#include "zol/core/GlobalLogging.h"
#include "zol/core/Memory.h"
#include "zol/core/StatusCodes.h"
#include "zol/core/Strings.h"

namespace zol {
namespace core {

namespace {

const uint32_t defaultAlignment = 4096;

uint8_t* createBuffer(uint32_t size, uint32_t alignment)
{
    // memalign needs a power of two as alignment, and its memory is released with plain free.
    void* bytes = memalign(alignment, size);
    if (bytes == nullptr) {
        ZOL_LOG_FATAL("Unable to allocate data with a size of " << strings::uint32ToString(size)
                                                                << " and alignment of "
                                                                << strings::uint32ToString(alignment));
        return nullptr;
    }
    std::memset(bytes, 0, size);
    return static_cast<uint8_t*>(bytes);
}

uint8_t* createBufferDefaultAlignment(uint32_t size)
{
    return createBuffer(size, defaultAlignment);
}

void freeBuffer(uint8_t* bytes)
{
    std::free(bytes);
}

} // namespace

Payload::BufferImplementation::BufferImplementation() : data(nullptr), size(0) {}

Payload::BufferImplementation::~BufferImplementation()
{
    if (data != nullptr) {
        // The wipe must come before the free and needs the size still matching the allocation.
        memZero(data, size);
        freeBuffer(data);
    }
}

Payload::Payload() : m_buffer(std::make_shared<BufferImplementation>()) {}

Payload::Payload(uint32_t size) : m_buffer(std::make_shared<BufferImplementation>())
{
    allocate(size, defaultAlignment);
}

Payload::Payload(uint32_t size, uint32_t alignment) : m_buffer(std::make_shared<BufferImplementation>())
{
    allocate(size, alignment);
}

Payload::Payload(const uint8_t* data, uint32_t size) : m_buffer(std::make_shared<BufferImplementation>())
{
    allocate(size, defaultAlignment);
    // Uses the stored size, not the argument: after a failed allocation it is 0, so memCopy is not
    // asked to write past a buffer that does not exist.
    memCopy(m_buffer->data, m_buffer->size, data, m_buffer->size);
}

Payload::Payload(const Payload& other) = default;
Payload& Payload::operator=(const Payload& other) = default;
Payload::~Payload() = default;

void Payload::allocate(uint32_t size, uint32_t alignment)
{
    m_buffer->data = createBuffer(size, alignment);
    // Without bytes behind it the payload reports none, so nothing reads memory that is not there.
    m_buffer->size = m_buffer->data != nullptr ? size : 0;
}

uint8_t* Payload::getData() const
{
    return m_buffer->data;
}

uint32_t Payload::getSize() const
{
    return m_buffer->size;
}

// Const covers the handle only; the returned reference can change the shared bytes.
uint8_t& Payload::at(uint32_t index) const
{
    if (index >= m_buffer->size) {
        throw statusRequestOutOfBounds();
    }
    return m_buffer->data[index];
}

uint8_t& Payload::operator[](uint32_t index) const
{
    return at(index);
}

bool Payload::operator==(const Payload& other) const
{
    if (m_buffer->size != other.m_buffer->size) {
        return false;
    }
    // Handles on one block are equal without a comparison, and empty ones never pass a null
    // pointer to memcmp.
    if (m_buffer->size == 0 || m_buffer->data == other.m_buffer->data) {
        return true;
    }
    return std::memcmp(m_buffer->data, other.m_buffer->data, m_buffer->size) == 0;
}

bool Payload::isZeroFilled() const
{
    for (uint32_t i = 0; i < m_buffer->size; ++i) {
        if (m_buffer->data[i] != 0) {
            return false;
        }
    }
    return true;
}

void Payload::zeroFill()
{
    if (m_buffer->data != nullptr) {
        std::memset(m_buffer->data, 0, m_buffer->size);
    }
}

void Payload::clear()
{
    m_buffer = std::make_shared<BufferImplementation>();
}

bool Payload::copyFrom(const Payload& other)
{
    if (other.m_buffer->size > m_buffer->size) {
        // memCopy refuses an oversize source outright, so the count is cut to what fits: 8 bytes
        // into 4 copies the first 4 and answers false.
        memCopy(m_buffer->data, m_buffer->size, other.m_buffer->data, m_buffer->size);
        return false;
    }
    memCopy(m_buffer->data, m_buffer->size, other.m_buffer->data, other.m_buffer->size);
    return true;
}

void Payload::append(const uint8_t* data, uint32_t count)
{
    // Holds the old block until the end, so data may point into this payload's own bytes, as when
    // a payload is appended to itself.
    const std::shared_ptr<BufferImplementation> old = m_buffer;
    const uint32_t oldSize = old->size;
    // Compared by subtraction because oldSize + count could wrap around and pass.
    if (count > std::numeric_limits<uint32_t>::max() - oldSize) {
        ZOL_LOG_FATAL("Unable to append " << strings::uint32ToString(count) << " bytes to a payload of "
                                          << strings::uint32ToString(oldSize) << " bytes");
        return;
    }

    auto grown = std::make_shared<BufferImplementation>();
    grown->data = createBufferDefaultAlignment(oldSize + count);
    if (grown->data == nullptr) {
        return;
    }
    grown->size = oldSize + count;
    memCopy(grown->data, grown->size, old->data, oldSize);
    memCopy(grown->data + oldSize, count, data, count);
    // Switched last, so an early return leaves the payload as it was. Pointers taken from
    // getData() earlier still refer to the old block, which is freed once its last holder lets go.
    m_buffer = grown;
}

void Payload::appendPayload(const Payload& other)
{
    append(other.getData(), other.getSize());
}

} // namespace core
} // namespace zol
