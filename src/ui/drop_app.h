#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include <QImage>
#include <QPointer>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/constants.h"
#include "ui/colors.h"
#include "ui/dialogs.h"

class ChoiceButton;
class DropZone;
class HttpServer;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeWidget;
class RoundedButton;

// The program's one top-level window: the phone page's address and QR code, the send panel,
// the received files and the auto-cleanup chooser. Closing it ends the process.
class DropApp final : public QWidget {
public:
    // `dialogs` answers the window's questions; the window's own message boxes when null.
    explicit DropApp(HttpServer& server, Dialogs* dialogs = nullptr);
    ~DropApp() override;

    // Stops the server, destroys the window and ends the process at once with status 0.
    [[noreturn]] void on_close();

    // --- frame, theme and factories ---
    void set_window_icon();
    void apply_dark_theme();
    QFrame* card(QWidget* parent);
    QLabel* label(QWidget* parent, const QString& text, int size = 11, bool bold = false,
                  std::optional<QColor> color = {}, std::optional<QColor> bg = {}, int wraplength = 0);
    RoundedButton* make_button(QWidget* parent, const QString& text, std::function<void()> command, int width = 132,
                               bool danger = false, bool subtle = false);
    std::optional<QImage> load_header_icon(int size = 46);
    void build_ui();
    void periodic_refresh();

    // --- connection panel ---
    void build_connection_card(QWidget* parent);
    QPixmap generate_qr_image(const QString& url);
    void refresh_connection();

    // --- send panel ---
    void build_send_card(QWidget* parent);
    void choose_files_to_share();
    void on_drop_files(const QStringList& paths);
    void add_files_to_shared(const QStringList& paths);

    // --- received panel ---
    void build_received_card(QWidget* parent);
    void refresh_file_lists();
    void populate_tree(QTreeWidget* tree, const std::filesystem::path& target_dir);
    QStringList selected_names(QTreeWidget* tree) const;
    void open_selected_received();
    void delete_selected_received();
    void delete_all_received();
    void open_received_folder();
    void set_cleanup(const QString& key);
    void update_cleanup_buttons();

    // --- update check ---
    void check_for_updates();
    void handle_update_info(const nlohmann::ordered_json& info);
    void handle_update_error(const QString& message);
    // Where the update information is fetched from.
    std::string update_json_url = UPDATE_JSON_URL;

    // The status line's text.
    QString status_text() const;
    void set_status(const QString& text);

    const Colors colors;

    HttpServer& server;
    QPixmap _qr_photo;
    QPixmap _icon_photo;
    QPixmap _header_icon;
    std::map<QString, ChoiceButton*> cleanup_buttons;

    QLineEdit* url_var = nullptr;
    QLabel* qr_label = nullptr;
    DropZone* drop_zone = nullptr;
    QLabel* status_var = nullptr;
    QString cleanup_var;
    QTreeWidget* received_tree = nullptr;
    QWidget* left_column = nullptr;
    QWidget* right_column = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void use_dark_palette();

    std::unique_ptr<Dialogs> own_dialogs_;
    Dialogs& dialogs_;
};
