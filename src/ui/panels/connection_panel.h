#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QFrame>
#include <QString>

#include "core/access/device_access.h"
#include "core/platform/firewall.h"
#include "link/connection_checks.h"
#include "link/device_url.h"
#include "link/local_address.h"
#include "link/listen_state.h"

class ConnectionChecksDialog;
class DevicesDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

// Where the connection panel learns what it shows. The defaults ask the system; tests put
// their own in.
struct PhoneLinkSources {
    std::function<std::vector<LocalAddress>()> addresses = local_addresses;
    // Starts the server if it is not serving yet and tells how it stands.
    std::function<ListenState()> listen = [] { return ListenState::serving; };
    // The port the server uses.
    unsigned short port = APP_PORT;
    // The phone page's address at a dotted IPv4 address, with the port the server uses.
    std::function<std::string(std::string_view address)> phone_url = [](std::string_view address) {
        return device_url(address);
    };
    // Told the address shown now, so the server's /qr picture shows the same; "" when none is.
    std::function<void(const std::string& address)> showing = [](const std::string&) {};
    // Who may connect, with what pairs a device; none hides the choice.
    DeviceAccess* access = nullptr;
    // Saves the choice of who may connect and applies it.
    std::function<void(AccessMode)> set_access = [](AccessMode) {};
    // The checks of why a phone may not connect, for the address shown (dotted; "" for the
    // best) and the server as `listen` found it; called off the window's thread. None hides
    // "Phone can't connect?".
    std::function<std::vector<ConnectionCheck>(const std::string& address, ListenState listening)> check_connection{};
    // Whether Windows treats a connected network as Public, where its firewall keeps phones out.
    std::function<bool()> public_network = platform::public_network_connected;
};

// The "Smart Device Connection" card: the phone page's address as text and as a QR code
// for the phone's camera, with a chooser of the PC's addresses. It looks at the addresses
// and the server every few seconds, so a new network shows without a press, and says so in
// place of the QR code when phones cannot connect. Below, who may connect: anyone on the
// network, or only devices let in, with the code to type and the list of devices.
class ConnectionPanel final : public QFrame {
    Q_DECLARE_TR_FUNCTIONS(ConnectionPanel)

public:
    ConnectionPanel(QWidget* parent, PhoneLinkSources sources);

    // Looks at the addresses and the server again and shows the result.
    void refresh();

private:
    void show_addresses(const std::vector<LocalAddress>& addresses);
    void show_address(const std::string& address);
    void show_message(const QString& message);
    void choose(int index);
    // The parts about who may connect: the choice, the code, the guessing warning, the count.
    void build_code_row(QVBoxLayout* column);
    void choose_access(int index);
    // "Phone can't connect?" as a link that opens the checks.
    QLabel* make_help_link(QWidget* parent, const char* name);
    void open_checks();
    void show_access();
    // What the QR code holds at `address`.
    std::string qr_text(const std::string& address) const;

    PhoneLinkSources sources_;
    QStackedWidget* views_;
    QLabel* qr_label_;
    QLabel* message_;
    QComboBox* chooser_;
    QLineEdit* address_field_;
    QComboBox* access_chooser_ = nullptr;
    QWidget* code_row_ = nullptr;
    QLabel* code_label_ = nullptr;
    QLabel* guessing_label_ = nullptr;
    QLabel* recent_label_ = nullptr;
    QLabel* public_label_;
    DevicesDialog* devices_dialog_ = nullptr;
    ConnectionChecksDialog* checks_dialog_ = nullptr;
    std::string shown_address_;
    // The address the user picked, kept while the PC has it; unset means the best one.
    std::optional<std::uint32_t> chosen_;
    QString shown_;
    QString shown_qr_;
};
