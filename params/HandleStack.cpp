/*
 * Keeps a stack of slots, each either a file number (possibly never opened) or a writer. pushFree
 * or pushWriter adds a slot, setTopOpen marks a successful open, and pop, discard and closeAll
 * unwind from the top, closing numbers and finishing or abandoning writers.
 */
#include "HandleStack.h"

#include "FileHandles.h"
#include "VbError.h"

namespace zv {

int HandleStack::pushFree() {
    int number = 0; // 0 when every number is taken
    // The slot is pushed even when number stays 0, so the caller's later pop still pairs with this
    // push.
    vbTrap([&] { number = FreeFile(); });
    slots_.push_back(Slot{number, false, nullptr});
    return number;
}

void HandleStack::pushWriter(std::unique_ptr<ParamWriter> writer) {
    slots_.push_back(Slot{0, false, std::move(writer)});
}

ParamWriter* HandleStack::topWriter() const {
    return slots_.empty() ? nullptr : slots_.back().writer.get();
}

void HandleStack::setTopOpen(bool open) {
    // A slot with number 0 never counts as open, so pop closes nothing for it and readLine reads
    // nothing from it.
    if (!slots_.empty()) slots_.back().open = open && slots_.back().number > 0;
}

int HandleStack::top() const {
    return slots_.empty() ? -1 : slots_.back().number;
}

bool HandleStack::topOpen() const {
    return !slots_.empty() && slots_.back().open;
}

int HandleStack::pop(int* closed) {
    if (closed) *closed = 0;
    if (slots_.empty()) return -1;
    // The slot leaves the stack before its close runs, so the stack no longer holds it whatever
    // that close returns.
    Slot slot = std::move(slots_.back());
    slots_.pop_back();
    if (slot.writer) {
        const int result = slot.writer->close();
        if (closed) *closed = result;
    } else if (slot.open) {
        // A number that is no longer open needs no closing.
        vbTrap([&] { Close(slot.number); });
    }
    return top();
}

void HandleStack::discard() {
    if (slots_.empty()) return;
    // The writer is abandoned before pop closes it, so an unfinished file is not put in place.
    if (slots_.back().writer) slots_.back().writer->abandon();
    pop();
}

void HandleStack::closeAll() {
    while (!slots_.empty())
        discard();
}

bool HandleStack::readLine(QString& line) {
    if (!topOpen()) return false;
    const int number = slots_.back().number;
    bool read = false;
    vbTrap([&] {
        // The number is checked again inside the trap: a file that was closed, is open in another
        // mode or is at its end gives false rather than an error.
        if (!isFileNumberOpen(number) || fileNumberMode(number) != FileMode::Input || Eof(number))
            return;
        line = LineInput(number);
        read = true;
    });
    return read;
}

} // namespace zv
