#include <atomic>
#include <memory>
#include <stdexcept>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include "link/qr_code.h"
#include "server/http/background_server.h"
#include "server/phone_link_service.h"
#include "server/routes.h"
#include "support/free_port.h"
#include "support/http_client.h"
#include "support/temp_folders.h"
#include "core/store/settings.h"
#include "ui/panels/connection_panel.h"
#include "ui/qr_image.h"
#include "ui/widgets/rounded_button.h"

namespace http = boost::beast::http;
using platform::AdapterKind;

namespace {

const LocalAddress WIFI{0xC0A80114, "Wi-Fi", "Intel(R) Wi-Fi 6 AX201", AdapterKind::wifi, true};
const LocalAddress ETHERNET{0x0A000005, "Ethernet", "Realtek PCIe GbE", AdapterKind::ethernet, false};
const LocalAddress DOCKER{0xAC110001, "docker0", "", AdapterKind::ethernet, false};

// The panel on its own, fed by addresses and a server state that the test sets.
class ConnectionPanelTest : public ::testing::Test {
protected:
    void open(std::function<ListenState()> listen = [] { return ListenState::serving; })
    {
        PhoneLinkSources sources{[this] { return addresses; }, listen};
        sources.public_network = [this] { return public_network; };
        panel = std::make_unique<ConnectionPanel>(nullptr, sources);
        panel->show();
    }

    template <typename T>
    T* find(const char* name)
    {
        T* widget = panel->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString field() { return find<QLineEdit>("address_field")->text(); }
    QString message() { return find<QLabel>("connection_message")->text(); }
    bool shows_qr() { return find<QStackedWidget>("connection_views")->currentIndex() == 0; }

    QStringList choices()
    {
        QStringList labels;
        auto* chooser = find<QComboBox>("address_chooser");
        for (int i = 0; i < chooser->count(); ++i)
            labels << chooser->itemText(i);
        return labels;
    }

    bool qr_encodes(const QString& text) { return image_encodes(find<QLabel>("qr_label")->pixmap().toImage(), text); }

    std::vector<LocalAddress> addresses;
    bool public_network = false;
    std::unique_ptr<ConnectionPanel> panel;
};

TEST_F(ConnectionPanelTest, ListsEveryAddressShowsTheBestAndKeepsTheUsersChoiceWhileItExists)
{
    addresses = {WIFI, DOCKER};
    open();
    EXPECT_EQ(choices(), (QStringList{"192.168.1.20 (Wi-Fi)", "172.17.0.1 (docker0)"}));
    EXPECT_EQ(field(), "http://192.168.1.20:4862/phone");
    EXPECT_TRUE(qr_encodes("http://192.168.1.20:4862/phone"));

    auto* chooser = find<QComboBox>("address_chooser");
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    EXPECT_EQ(field(), "http://172.17.0.1:4862/phone");
    EXPECT_TRUE(qr_encodes("http://172.17.0.1:4862/phone"));

    // A new network comes first in the list; the choice stays.
    addresses = {ETHERNET, WIFI, DOCKER};
    panel->refresh();
    EXPECT_EQ(choices().size(), 3);
    EXPECT_EQ(chooser->currentText(), "172.17.0.1 (docker0)");
    EXPECT_EQ(field(), "http://172.17.0.1:4862/phone");

    // The chosen address goes away: back to the best one, which the next change then follows.
    addresses = {WIFI, ETHERNET};
    panel->refresh();
    EXPECT_EQ(field(), "http://192.168.1.20:4862/phone");
    EXPECT_EQ(chooser->currentText(), "192.168.1.20 (Wi-Fi)");
    addresses = {ETHERNET};
    panel->refresh();
    EXPECT_EQ(field(), "http://10.0.0.5:4862/phone");
    EXPECT_TRUE(qr_encodes("http://10.0.0.5:4862/phone"));
}

TEST_F(ConnectionPanelTest, WithoutAnAddressSaysNoNetworkAndNoticesANetworkByItself)
{
    open();
    EXPECT_FALSE(shows_qr());
    EXPECT_EQ(message(), "No network: connect this PC to Wi-Fi or to the phone's hotspot");
    EXPECT_EQ(field(), "");

    addresses = {WIFI};
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows_qr(); }, 5000));
    EXPECT_EQ(field(), "http://192.168.1.20:4862/phone");
    EXPECT_TRUE(qr_encodes("http://192.168.1.20:4862/phone"));
}

TEST_F(ConnectionPanelTest, AnAddressListThatCannotBeReadIsTriedAgainAtTheNextLook)
{
    int looks = 0;
    PhoneLinkSources sources{[&] {
        if (++looks == 2)
            throw std::runtime_error("the adapters cannot be listed just now");
        return std::vector{WIFI};
    }};
    sources.public_network = [] { return false; };
    panel = std::make_unique<ConnectionPanel>(nullptr, sources);
    panel->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return looks >= 3; }, 10000)) << "the window went on after the failed look";
    EXPECT_TRUE(shows_qr());
    EXPECT_EQ(field(), "http://192.168.1.20:4862/phone");
}

// A network with Windows' Public profile keeps phones out whatever the address: the panel says
// so under the address, with what to change, until the profile is Private.
TEST_F(ConnectionPanelTest, APublicNetworkIsSaidWithWhereToChangeIt)
{
    addresses = {WIFI};
    public_network = true;
    open();
    auto* warning = find<QLabel>("public_network_warning");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->text(), "Windows treats this network as Public, so phones cannot connect. Set it to Private in "
                               "Settings → Network & Internet.");
    EXPECT_TRUE(shows_qr());
    EXPECT_GE(warning->height(), warning->heightForWidth(warning->width())) << "the warning is cut";

    public_network = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !warning->isVisible(); }, 5000));
    EXPECT_EQ(field(), "http://192.168.1.20:4862/phone");
}

class PortTakenTest : public TempFoldersTest {};

TEST_F(PortTakenTest, APortHeldByAnotherProgramIsSaidInPlaceOfTheQrCodeUntilItIsFree)
{
    namespace net = boost::asio;
    net::io_context ioc;
    auto holder = std::make_unique<net::ip::tcp::acceptor>(ioc, net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
    const unsigned short port = holder->local_endpoint().port();

    Router router;
    register_routes(router, folders, resources, PageCatalogues::load(resources.translations / "page", std::cerr));
    BackgroundServer server(router, "127.0.0.1", port);
    ASSERT_EQ(server.try_start(), ListenState::port_in_use);

    ConnectionPanel panel(nullptr,
                          PhoneLinkSources{[] { return std::vector{WIFI}; }, [&] { return server.try_start(); }, port,
                                           [&](std::string_view address) { return device_url(address, port); }});
    panel.show();
    auto* views = panel.findChild<QStackedWidget*>("connection_views");
    EXPECT_EQ(views->currentIndex(), 1);
    EXPECT_EQ(panel.findChild<QLabel*>("connection_message")->text(),
              QString("Port %1 is in use by another program, so phones cannot connect. "
                      "Close that program; this window keeps trying.")
                  .arg(port));
    EXPECT_EQ(panel.findChild<QLineEdit*>("address_field")->text(), "");

    holder.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return views->currentIndex() == 0; }, 5000));
    EXPECT_EQ(panel.findChild<QLineEdit*>("address_field")->text(), QString("http://192.168.1.20:%1/phone").arg(port));
    EXPECT_EQ(http_request(port, http::verb::get, "/phone").result(), http::status::ok);
}

// The window and the page's /qr picture show one address: the one chosen, with the port in use.
class ServiceLinkTest : public TempFoldersTest {};

TEST_F(ServiceLinkTest, TheServersQrPictureShowsWhatThePanelShowsWithThePortInUse)
{
    const unsigned short port = free_loopback_port();
    PhoneLinkService service(folders, resources, port);
    ASSERT_EQ(service.try_start(), ListenState::serving);
    ConnectionPanel panel(nullptr, PhoneLinkSources{[] { return std::vector{WIFI, DOCKER}; },
                                                    [&] { return service.try_start(); }, service.port(),
                                                    [&](std::string_view address) { return service.phone_url(address); },
                                                    [&](const std::string& address) { service.show_address(address); }});
    panel.show();
    const auto field = [&] { return panel.findChild<QLineEdit*>("address_field")->text(); };
    const auto qr_encodes = [&](const QString& text) {
        return image_encodes(panel.findChild<QLabel*>("qr_label")->pixmap().toImage(), text);
    };

    const auto served_qr = [&] {
        const HttpReply reply = http_request(port, http::verb::get, "/qr");
        return QImage::fromData(QByteArray::fromStdString(reply.body()), "PNG");
    };
    const QString wifi = QString("http://192.168.1.20:%1/phone").arg(port);
    EXPECT_EQ(field(), wifi);
    EXPECT_TRUE(qr_encodes(wifi));
    EXPECT_TRUE(image_encodes(served_qr(), wifi));

    auto* chooser = panel.findChild<QComboBox*>("address_chooser");
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    const QString docker = QString("http://172.17.0.1:%1/phone").arg(port);
    EXPECT_EQ(field(), docker);
    EXPECT_TRUE(qr_encodes(docker));
    EXPECT_TRUE(image_encodes(served_qr(), docker));
}


void press(RoundedButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
}

TEST_F(ServiceLinkTest, WhoCanConnectIsSavedTheCodeShowsOnlyForPrivateModeAndDevicesCanBeRemoved)
{
    const unsigned short port = free_loopback_port();
    PhoneLinkService service(folders, resources, port);
    ASSERT_EQ(service.try_start(), ListenState::serving);
    ConnectionPanel panel(nullptr,
                          PhoneLinkSources{[] { return std::vector{WIFI}; }, [&] { return service.try_start(); },
                                           service.port(),
                                           [&](std::string_view address) { return service.phone_url(address); },
                                           [&](const std::string& address) { service.show_address(address); },
                                           &service.access(), [&](AccessMode mode) { service.set_access(mode); }});
    panel.show();
    auto* chooser = panel.findChild<QComboBox*>("access_chooser");
    auto* code = panel.findChild<QLabel*>("pairing_code");
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(code, nullptr);
    const QString page = QString("http://192.168.1.20:%1/phone").arg(port);
    EXPECT_EQ(chooser->currentText(), "Anyone on this network");
    EXPECT_FALSE(code->isVisible());
    EXPECT_TRUE(image_encodes(panel.findChild<QLabel*>("qr_label")->pixmap().toImage(), page));

    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    EXPECT_EQ(chooser->currentText(), "Only devices I let in");
    EXPECT_EQ(load_config(folders)["access"], "private");
    EXPECT_EQ(service.access().mode(), AccessMode::paired);
    EXPECT_TRUE(code->isVisible());
    const std::string digits = service.access().pairing().code(Pairing::Clock::now());
    EXPECT_EQ(code->text(), QString("Code for a typed address: %1 %2")
                                .arg(QString::fromStdString(digits.substr(0, 3)),
                                     QString::fromStdString(digits.substr(3))));
    // The QR code lets the phone in; the text shows the plain address, never the token.
    const std::string token = service.access().pairing().token();
    EXPECT_EQ(panel.findChild<QLineEdit*>("address_field")->text(), page);
    EXPECT_TRUE(image_encodes(panel.findChild<QLabel*>("qr_label")->pixmap().toImage(),
                              QString("http://192.168.1.20:%1/pair/%2").arg(port).arg(QString::fromStdString(token))));
    EXPECT_EQ(http_request(port, http::verb::get, "/api/files").result(), http::status::unauthorized);

    // A phone scans the code; the list shows it, and Remove shuts it out.
    const HttpReply paired = http_request(port, http::verb::get, "/pair/" + token, {},
                                          {{"User-Agent", "Mozilla/5.0 (Linux; Android 14) Chrome/124.0 Mobile"}});
    const std::string set_cookie(paired[http::field::set_cookie]);
    const std::string cookie = set_cookie.substr(0, set_cookie.find(';'));
    EXPECT_EQ(http_request(port, http::verb::get, "/api/files", {}, {{"Cookie", cookie}}).result(), http::status::ok);
    press(panel.findChild<RoundedButton*>("devices_button"));
    auto* dialog = panel.findChild<QDialog*>("devices_dialog");
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QTreeWidget*>("device_list");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Android · Chrome");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "127.0.0.1");
    press(dialog->findChild<RoundedButton*>("remove_device"));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(http_request(port, http::verb::get, "/api/files", {}, {{"Cookie", cookie}}).result(),
              http::status::unauthorized);

    // Open again: nothing forgotten, no code shown.
    http_request(port, http::verb::get, "/pair/" + token);
    QTest::keyClick(chooser, Qt::Key_Up);
    EXPECT_EQ(load_config(folders)["access"], "open");
    EXPECT_FALSE(code->isVisible());
    EXPECT_EQ(service.access().devices().list().size(), 1u);
    EXPECT_EQ(http_request(port, http::verb::get, "/api/files").result(), http::status::ok);
}

}  // namespace

// "Phone can't connect?" asks the checks for the address shown and the server as it stands,
// off the window's thread, and shows each with what to do; opened again, it asks again. A
// picture of the list is left in the working folder.
TEST_F(ConnectionPanelTest, PhoneCantConnectShowsTheChecksForTheAddressShown)
{
    addresses = {WIFI, DOCKER};
    std::atomic<int> asked = 0;
    std::string asked_for;
    PhoneLinkSources sources{[this] { return addresses; }};
    sources.check_connection = [&](const std::string& address, ListenState listening) {
        asked_for = address + (listening == ListenState::serving ? " serving" : " not serving");
        ++asked;
        return std::vector<ConnectionCheck>{
            {{"The address shown", {}}, ConnectionCheck::Outcome::passed, {"%1 is fine.", {"192.168.1.20 (Wi-Fi)"}}, {}},
            {{"ufw", {}}, ConnectionCheck::Outcome::failed, {"ufw is enabled.", {}}, {"%1", {"sudo ufw allow 4862/tcp"}}}};
    };
    panel = std::make_unique<ConnectionPanel>(nullptr, std::move(sources));
    panel->show();
    emit find<QLabel>("connection_help_link")->linkActivated("checks");
    auto* dialog = panel->findChild<QDialog*>("connection_checks_dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const auto shown_rows = [&] {
        int shown = 0;
        for (const QLabel* row : dialog->findChildren<QLabel*>("connection_check"))
            shown += row->isVisible() ? 1 : 0;
        return shown;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown_rows() == 2; }, 5000));
    EXPECT_EQ(asked_for, "192.168.1.20 serving");
    const auto rows = dialog->findChildren<QLabel*>("connection_check");
    EXPECT_TRUE(rows[1]->text().contains("sudo ufw allow 4862/tcp")) << rows[1]->text().toStdString();
    EXPECT_EQ(dialog->findChild<QLabel*>("checks_state")->text(), "Something below may keep phones away.");
    dialog->grab().save("connection-checks.png");

    dialog->hide();
    emit find<QLabel>("connection_help_link")->linkActivated("checks");
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 2; }, 5000));
}
