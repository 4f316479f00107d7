/*
 * Reads a launcher's keys, derives the command from its Exec key, splits that command with two
 * independent parsers and can start the launcher for real. execCommand builds on launcherKey, and
 * its result is what gioArguments and shellArguments take, so a caller can check that both split
 * it alike. Nothing is kept between calls, and failures come back as an empty optional or false,
 * without GLib's error details.
 */
#include "DesktopEntryReader.h"

#include <gio/gdesktopappinfo.h>

#include <sys/wait.h>

namespace {

// GIO calls this during the launch, while runLauncher's local pid, passed as the user data, is
// still alive.
void keepPid(GDesktopAppInfo*, GPid pid, gpointer pids)
{
    *static_cast<GPid*>(pids) = pid;
}

} // namespace

std::optional<std::string> launcherKey(const std::string& file, const char* key)
{
    GKeyFile* keys = g_key_file_new();
    std::optional<std::string> value;
    if (g_key_file_load_from_file(keys, file.c_str(), G_KEY_FILE_NONE, nullptr)) {
        if (gchar* text = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr)) {
            value = text;
            g_free(text);
        }
    }
    g_key_file_free(keys);
    return value;
}

std::optional<std::string> execCommand(const std::string& file)
{
    const auto exec = launcherKey(file, "Exec");
    if (!exec)
        return std::nullopt;
    std::string command;
    // A percent sign consumes the character after it, so "a %f%%" becomes "a %"; one at the very
    // end is dropped.
    for (std::size_t i = 0; i < exec->size(); ++i) {
        if ((*exec)[i] != '%')
            command += (*exec)[i];
        else if (++i < exec->size() && (*exec)[i] == '%')
            command += '%';
    }
    return command;
}

std::optional<std::vector<std::string>> gioArguments(const std::string& command)
{
    gchar** argv = nullptr;
    if (!g_shell_parse_argv(command.c_str(), nullptr, &argv, nullptr))
        return std::nullopt;
    std::vector<std::string> arguments(argv, argv + g_strv_length(argv));
    g_strfreev(argv);
    return arguments;
}

std::optional<std::vector<std::string>> shellArguments(const std::string& command)
{
    // Each argument is printed followed by a character that no test path holds.
    constexpr char kEnd = '\001';
    // printf repeats its format for each argument, so 'a b' c prints as two terminated pieces.
    const std::string script = "printf '%s\\001' " + command;
    const gchar* argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
    gchar* out = nullptr;
    gint status = 0;
    // The status is examined only after a successful spawn, and a non-zero exit counts as failure.
    const bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, &out,
                                  nullptr, &status, nullptr) &&
                     g_spawn_check_wait_status(status, nullptr);
    std::optional<std::vector<std::string>> arguments;
    if (ran) {
        arguments.emplace();
        std::string argument;
        for (const char* c = out; *c; ++c) {
            if (*c != kEnd) {
                argument += *c;
                continue;
            }
            arguments->push_back(argument);
            argument.clear();
        }
    }
    g_free(out);
    return arguments;
}

bool isApplicationLauncher(const std::string& file)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(file.c_str());
    if (info)
        g_object_unref(info);
    return info != nullptr;
}

bool runLauncher(const std::string& file, const char* variable, const std::string& value)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(file.c_str());
    if (!info)
        return false;
    GAppLaunchContext* context = g_app_launch_context_new();
    g_app_launch_context_setenv(context, variable, value.c_str());
    GPid pid = 0;
    // Without G_SPAWN_DO_NOT_REAP_CHILD the program would not be left as a child that waitpid can
    // wait for.
    const bool started = g_desktop_app_info_launch_uris_as_manager(info, nullptr, context, G_SPAWN_DO_NOT_REAP_CHILD,
                                                                   nullptr, nullptr, keepPid, &pid, nullptr);
    g_object_unref(context);
    g_object_unref(info);
    // A pid of 0 or below would make waitpid wait for other children.
    if (!started || pid <= 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
