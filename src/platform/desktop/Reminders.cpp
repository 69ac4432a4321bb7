/*
 * Keeps reminders by id until the time the caller passes in reaches them, and separately sends a
 * text to the desktop as a D-Bus method call. TakeDue only hands texts back, and NotifyDesktop
 * keeps no connection or other state between calls.
 */
#include "platform/desktop/Reminders.h"

#include <dbus/dbus.h>

#include <memory>

#include "engine/Log.h"

namespace grim {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kServicePath = "/org/freedesktop/Notifications";

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

void AppendText(DBusMessageIter& arguments, const char* text) {
  // The library ends the program over a text that is not UTF-8.
  if (!dbus_validate_utf8(text, nullptr)) text = "";
  // For a string the library wants the address of the pointer, not the pointer itself.
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &text);
}

void AppendEmptyList(DBusMessageIter& arguments, const char* ofType) {
  DBusMessageIter list;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, ofType, &list);
  dbus_message_iter_close_container(&arguments, &list);
}

// The service expects the signature susssasa{sv}i, so the arguments must be appended in exactly
// this order and the two lists must be there even when empty.
Message NotifyCall(const std::string& title, const std::string& text) {
  constexpr dbus_uint32_t kReplacesNone = 0;
  constexpr dbus_int32_t kUsualTimeOut = -1;
  Message call(dbus_message_new_method_call(kService, kServicePath, kService, "Notify"),
               dbus_message_unref);
  dbus_message_set_no_reply(call.get(), TRUE);
  DBusMessageIter arguments;
  dbus_message_iter_init_append(call.get(), &arguments);
  AppendText(arguments, title.c_str());  // The program's name.
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &kReplacesNone);
  AppendText(arguments, "");  // Its icon.
  AppendText(arguments, title.c_str());
  AppendText(arguments, text.c_str());
  AppendEmptyList(arguments, "s");     // Actions.
  AppendEmptyList(arguments, "{sv}");  // Hints.
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kUsualTimeOut);
  return call;
}

}  // namespace

void Reminders::Schedule(int id, std::int64_t due, std::string text) {
  waiting_[id] = {due, std::move(text)};
}

std::vector<std::string> Reminders::TakeDue(std::int64_t now) {
  std::vector<std::string> texts;
  // A reminder due exactly now is taken too. Texts come in the order of their ids, as the map is
  // walked, not in the order of their times.
  std::erase_if(waiting_, [&](const auto& entry) {
    const bool due = entry.second.due <= now;
    if (due) texts.push_back(entry.second.text);
    return due;
  });
  return texts;
}

void NotifyDesktop(const std::string& title, const std::string& text) {
  // A private connection belongs to this function, which must therefore close it before letting go
  // of it; a shared one may not be closed.
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
  if (!bus) return engine::Log("No message bus to take the notification: {}", text);
  // By default the library ends the process when a connection to the bus is lost.
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  dbus_connection_send(bus, NotifyCall(title, text).get(), nullptr);
  // Sending only queues the message. Closing without the flush could drop it.
  dbus_connection_flush(bus);
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
}

}  // namespace grim
