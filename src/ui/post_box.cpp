#include "ui/post_box.h"

#include <mutex>

#include <QMetaObject>
#include <QObject>

struct PostBox::Mailbox {
    std::mutex lock;
    QObject* relay = nullptr;
};

namespace {

// A child of the owner, so it lives on the owner's thread and dies with it. Its destructor
// waits for a post under way, so nothing is ever posted to an object being destroyed; Qt
// drops what was queued for it.
class Relay final : public QObject {
public:
    Relay(QObject* owner, std::shared_ptr<PostBox::Mailbox> mailbox) : QObject(owner), mailbox_(std::move(mailbox))
    {
        mailbox_->relay = this;
    }
    ~Relay() override
    {
        std::lock_guard hold(mailbox_->lock);
        mailbox_->relay = nullptr;
    }

private:
    std::shared_ptr<PostBox::Mailbox> mailbox_;
};

}  // namespace

PostBox::PostBox(QObject* owner) : mailbox_(std::make_shared<Mailbox>())
{
    new Relay(owner, mailbox_);
}

void PostBox::post(std::function<void()> call) const
{
    std::lock_guard hold(mailbox_->lock);
    if (mailbox_->relay)
        QMetaObject::invokeMethod(mailbox_->relay, std::move(call), Qt::QueuedConnection);
}
