#pragma once
#include "platform/WinMessages.h"

#include <QList>

#include <cstdint>

// A message target that records every message it is sent, in order, and
// gives the same answer to all of them.
class MessageRecorder : public platform::MessageTarget {
public:
    struct Message {
        std::uint32_t msg;
        std::intptr_t wParam;
        std::intptr_t lParam;
        bool operator==(const Message& other) const
        {
            return msg == other.msg && wParam == other.wParam && lParam == other.lParam;
        }
    };

    explicit MessageRecorder(std::intptr_t answer = 0)
        : answer_(answer)
    {
    }

    const QList<Message>& messages() const { return messages_; }
    void setAnswer(std::intptr_t answer) { answer_ = answer; }

    std::intptr_t windowProc(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override
    {
        messages_.append({msg, wParam, lParam});
        return answer_;
    }

private:
    QList<Message> messages_;
    std::intptr_t answer_;
};
