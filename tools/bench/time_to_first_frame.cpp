// Times a program's start-up on an X display as a user sees it: starts the program, waits for it
// to map a top-level window and for the first drawing into that window, which the X DAMAGE
// extension reports, checks the window's title, ends the program and prints the milliseconds
// from the start to the mapping and to the first drawing.
// Usage: time_to_first_frame [--picture FILE] TITLE PROGRAM [ARGUMENT...]
// With --picture, the window as it stands at its first drawing is saved to FILE (ImageMagick's
// import, the program stopped meanwhile), to see that what was drawn is the window's contents.
// The program's standard output goes to standard error, so standard output holds the times.
// The server paints nothing into a Qt window when it maps it, so the first drawing is the
// program's own: a window that waits 200 ms before its first paint is seen drawing 200 ms later
// than without the wait, and its picture holds that paint.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

constexpr double wait_limit_ms = 20000;
constexpr int most_windows = 256;

static struct timespec started;

static double milliseconds_since_start(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - started.tv_sec) * 1e3 + (double)(now.tv_nsec - started.tv_nsec) / 1e6;
}

static void fail(const char* message)
{
    fprintf(stderr, "time_to_first_frame: %s\n", message);
    exit(1);
}

static pid_t start_program(char** command)
{
    clock_gettime(CLOCK_MONOTONIC, &started);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(command[0], command);
        perror(command[0]);
        _exit(127);
    }
    if (pid < 0)
        fail("cannot start the program");
    return pid;
}

static void end_program(pid_t pid)
{
    kill(pid, SIGTERM);
    kill(pid, SIGCONT);
    waitpid(pid, NULL, 0);
}

// Whether the window's WM_NAME is the given title.
static int has_title(xcb_connection_t* connection, xcb_window_t window, const char* title)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        NULL);
    if (!reply)
        return 0;
    const int length = xcb_get_property_value_length(reply);
    const int same = length == (int)strlen(title) && memcmp(xcb_get_property_value(reply), title, length) == 0;
    free(reply);
    return same;
}

static void save_picture(xcb_window_t window, const char* file)
{
    char command[512];
    snprintf(command, sizeof command, "import -window 0x%x '%s'", window, file);
    if (system(command) != 0)
        fail("import could not save the picture");
}

int main(int argc, char** argv)
{
    const char* picture = NULL;
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "--picture") == 0) {
        picture = argv[2];
        first = 3;
    }
    if (argc - first < 2) {
        fprintf(stderr, "usage: time_to_first_frame [--picture FILE] TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const char* title = argv[first];

    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (const int error = xcb_connection_has_error(connection)) {
        fprintf(stderr, "time_to_first_frame: cannot connect to the display (xcb error %d)\n", error);
        return 1;
    }
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the display has no DAMAGE extension");
    free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), NULL));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t root_events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &root_events));
    if (error)
        fail("cannot watch the root window");

    const pid_t pid = start_program(argv + first + 1);
    // Every new top-level window is watched from its creation, so no drawing into it can come
    // before the watch; only the first one mapped counts.
    int windows_watched = 0;
    xcb_window_t mapped = XCB_NONE;
    double map_ms = 0, frame_ms = 0;
    while (frame_ms == 0) {
        xcb_generic_event_t* event;
        while (!(event = xcb_poll_for_event(connection))) {
            if (xcb_connection_has_error(connection))
                fail("lost the display");
            if (waitpid(pid, NULL, WNOHANG) == pid)
                fail("the program ended before drawing a window");
            if (milliseconds_since_start() > wait_limit_ms) {
                end_program(pid);
                fail("the program drew no window within 20 s");
            }
            struct pollfd readable = {xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&readable, 1, 100);
        }
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t* created = (const xcb_create_notify_event_t*)event;
            if (created->parent == root && windows_watched++ < most_windows)
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
            if (mapped == XCB_NONE && map->event == root && !map->override_redirect) {
                mapped = map->window;
                map_ms = milliseconds_since_start();
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const xcb_damage_notify_event_t* drawn = (const xcb_damage_notify_event_t*)event;
            if (mapped != XCB_NONE && drawn->drawable == mapped) {
                frame_ms = milliseconds_since_start();
                kill(pid, SIGSTOP);
            }
        }
        // Errors (type 0) come from windows that were gone before they could be watched.
        free(event);
    }

    if (!has_title(connection, mapped, title)) {
        end_program(pid);
        fprintf(stderr, "time_to_first_frame: the first window mapped is not \"%s\"\n", title);
        return 1;
    }
    if (picture)
        save_picture(mapped, picture);
    end_program(pid);
    xcb_disconnect(connection);
    printf("%.1f %.1f\n", map_ms, frame_ms);
    return 0;
}
