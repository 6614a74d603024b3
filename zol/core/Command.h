#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zol/core/Payload.h"

namespace zol {
namespace core {

namespace xml {
class XmlObject;
} // namespace xml

struct CompletionRecord;

// Told once when the asynchronous engine completes a command, on one of the engine's
// callback threads; it receives the record of the engine's own copy of the command.
using CompletionCallback = void (*)(CompletionRecord* record);

// How an asynchronous execution reports back to the command's owner. The four user words
// belong to the owner: the core copies them with the record and never reads them. They are
// 32 bits wide on every build, so on a 64-bit build a pointer does not fit one word: the
// owner carries a pointer-sized value split over two words (low half in userData0, high
// half in userData1) or, better, keeps its objects in a table and stores the 32-bit key.
struct CompletionRecord {
    uint32_t userData0 = 0;
    // None: nobody is told and nothing is written into the record.
    CompletionCallback callback = nullptr;
    // The completed execution's status code; its message and category are not carried.
    int32_t statusCode = 0;
    // Shares the execution's bytes.
    Payload payload;
    uint32_t userData1 = 0;
    uint32_t userData2 = 0;
    double duration = 0.0;
    uint32_t userData3 = 0;
};

// The abstract base of every command sent to a device. The command set names the command
// path that serves the command (a device looks it up exactly); the name is only carried.
// Holders copy commands through clone, which returns a new object the caller owns.
class Command {
public:
    Command(const std::string& commandSet, const std::string& name);
    virtual ~Command();

    virtual Command* clone() const = 0;
    virtual std::string toString() const = 0;
    // A new element describing the command; the command result's XML form holds it.
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;
    // Copies the command set and the name; concrete commands call it from their copies.
    virtual void assign(const Command& other);

    std::string getCommandSet() const;
    std::string getName() const;

protected:
    Command(const Command& other) = default;
    Command& operator=(const Command& other) = default;

private:
    std::string commandSet;
    std::string name;
};

// A command that the asynchronous engine can execute: it adds the completion record through
// which the engine reports the outcome. The engine works on a clone, so the owner's object
// is never touched; only the owner's callback sees the clone's record.
class QueueableCommand : public Command {
public:
    QueueableCommand(const std::string& commandSet, const std::string& name);

    QueueableCommand* clone() const override = 0;
    using Command::assign;
    // Copies every field of the other's record (the payload then shares its bytes), then
    // the command set and the name.
    virtual void assign(const QueueableCommand& other);

    CompletionRecord& getCompletionRecord();
    const CompletionRecord& getCompletionRecord() const;
    void setCompletionRecord(const CompletionRecord& record);

protected:
    QueueableCommand(const QueueableCommand& other) = default;
    QueueableCommand& operator=(const QueueableCommand& other) = default;

private:
    CompletionRecord completionRecord;
};

} // namespace core
} // namespace zol
