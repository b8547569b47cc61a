#pragma once

#include <functional>
#include <memory>

class QObject;

// Lets any thread queue calls onto the thread of `owner`. A call runs there only while the
// owner is alive; once it is gone, calls already queued and calls posted later are dropped.
// Copies share one box.
class PostBox {
public:
    explicit PostBox(QObject* owner);

    // Thread-safe.
    void post(std::function<void()> call) const;

    struct Mailbox;

private:
    std::shared_ptr<Mailbox> mailbox_;
};
