#pragma once

#include <functional>
#include <string>

#include "core/data_folders.h"
#include "core/platform/free_space.h"
#include "core/resource_folders.h"
#include "server/page/page_texts.h"
#include "server/http/router.h"
#include "server/post_rate.h"

// The phone page's address that the PC shows now; called from the server's threads.
using PhoneUrlSource = std::function<std::string()>;

// The phone page at the best address of the PC, on the default port.
std::string best_phone_url();

// Registers every route of the device interface on `router`, in table order. The routes
// keep copies of `folders`, `resources` and `texts`, the page's languages; uploads that
// cannot fit in what `free_space` reports are refused with 507; /qr encodes what `phone_url`
// gives.
void register_routes(Router& router, const DataFolders& folders, const ResourceFolders& resources,
                     std::shared_ptr<const PageCatalogues> texts, FreeSpace free_space = disk_free_space,
                     PhoneUrlSource phone_url = best_phone_url);

// GET /: a plain status text for a person who opens the PC's address in a browser.
Response root(const Request& request);

// GET /phone, GET /qr, GET /favicon.ico, GET /app-icon.png: the phone page, in the language
// the request asks for, and its images.
Response phone_page(const DataFolders& folders, const ResourceFolders& resources, const PageCatalogues& texts,
                    const Request& request);
Response qr_code(const PhoneUrlSource& phone_url, const Request& request);
Response favicon(const ResourceFolders& resources, const Request& request);
Response app_icon_png(const ResourceFolders& resources, const Request& request);
// GET /keep-awake.mp4, /keep-awake.webm: a silent video of two black seconds that the page
// loops while files move, where the browser grants no wake lock.
Response keep_awake_mp4(const ResourceFolders& resources, const Request& request);
Response keep_awake_webm(const ResourceFolders& resources, const Request& request);

// GET /api/files: cleans up, then lists both transfer folders with the settings.
Response api_files(const DataFolders& folders, const Request& request);
// GET /api/files/shared/<folder>/…, /api/files/received/<folder>/…: the files of one folder
// at any depth, each named by its path below it ("Day 1/b.jpg"), sorted by that; 404 when
// the path names no folder (see resolve_tree_path).
Response api_folder_files_shared(const DataFolders& folders, const Request& request);
Response api_folder_files_received(const DataFolders& folders, const Request& request);
// GET /api/settings: the settings.
Response api_get_settings(const DataFolders& folders, const Request& request);
// POST /api/settings: sets `auto_cleanup` from `auto_cleanup` or `shared_retention`, saves,
// cleans up and answers the saved settings. 400 for a bad key or a body that is not one
// JSON object and nothing else.
Response api_save_settings(const DataFolders& folders, const Request& request);
// POST /upload/iphone-to-pc: stores every `files` part in the received folder. 422 without any.
Response upload_device_to_pc(const DataFolders& folders, const Request& request);
// Before its body: 507 for an upload whose announced size cannot fit in `room` bytes.
void admit_upload_size(const http::request_header<>& header, std::uint64_t room);

// The answer to a form upload whose files could not be stored: for the page without script, a
// way back to it that says why; for script and other clients, 507 with the code "disk_full"
// when the disk is full, else the error's own answer.
Response upload_not_stored(const http::request_header<>& header, const std::exception_ptr& failure);
// GET /api/texts: cleans up, then lists the texts newest first.
Response api_list_texts(const DataFolders& folders, const Request& request);
// POST /api/texts: adds {"text": …} from the phone. 413 past 64 KiB, 422 for no text, 429 when
// its address posts faster than `rate` allows.
Response api_post_text(const DataFolders& folders, PostRate& rate, const Request& request);
// DELETE /api/texts/{id}.
Response api_delete_text(const DataFolders& folders, const Request& request);
// What a download of `file_name` from folder `folder_name` ("shared", "received") from the
// device of `request` reports, before its size is known.
TransferInfo download_info(const Request& request, std::string file_name, std::string_view folder_name);
// GET /download/shared/{filename}, /download/received/{filename}: one file as a download;
// the name reduced to its last component. /download/shared/<folder>/…/<name>: a file inside
// a folder, by a path that resolve_tree_path accepts.
Response download_shared(const DataFolders& folders, const Request& request);
Response download_received(const DataFolders& folders, const Request& request);
