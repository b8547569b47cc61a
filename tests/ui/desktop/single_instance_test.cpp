#include <thread>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include "ui/desktop/single_instance.h"

namespace {

QString fresh_name() { return "tandrel-free-test-" + QUuid::createUuid().toString(QUuid::Id128); }

TEST(SingleInstance, ASecondStartHandsOverToTheFirstWhichIsAskedToComeForward)
{
    const QString name = fresh_name();
    SingleInstance first(name);
    EXPECT_FALSE(first.hand_over()) << "no copy runs yet";
    ASSERT_TRUE(first.listen());
    QSignalSpy raised(&first, &SingleInstance::activation_requested);

    // The second copy waits for the first to read its request, which needs the first's
    // event loop: run it on a thread of its own.
    bool handed_over = false;
    std::thread second([&] { handed_over = SingleInstance(name).hand_over(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised.count() == 1; }, 5000));
    second.join();
    EXPECT_TRUE(handed_over);
}

#ifndef _WIN32
// A named pipe on Windows goes with the process that made it; a Unix socket's file stays.
TEST(SingleInstance, ASocketLeftByACrashedCopyIsTakenOver)
{
    // What a crash leaves behind: the socket file with nobody listening on it.
    const QString name = fresh_name();
    const std::string path = (QDir::tempPath() + "/" + name).toStdString();
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(stale);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path)));

    SingleInstance next(name);
    EXPECT_FALSE(next.hand_over());
    EXPECT_TRUE(next.listen());
}
#endif

TEST(SingleInstance, NamesDifferByHomeFolder)
{
    EXPECT_EQ(SingleInstance::name_for("/home/ana"), SingleInstance::name_for("/home/ana"));
    EXPECT_NE(SingleInstance::name_for("/home/ana"), SingleInstance::name_for("/home/ben"));
}

}  // namespace
