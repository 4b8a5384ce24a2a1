/* Starts a program and measures it the way a user meets it:
 *   map_ms        from just before exec to the first top-level window mapped
 *   map_cpu_ms    CPU time its threads used until then, which other
 *                 programs' load on the machine inflates far less
 *   rss_kib       resident memory after SETTLE_SECONDS of rest
 *   idle_cpu_ms   user + system CPU time over the next IDLE_SECONDS
 *   idle_wakeups  context switches of all its threads over the same seconds
 * then ends it and prints one line of those fields.
 *
 * It listens on the root window for SubstructureNotify before it starts the
 * program, so the X server itself wakes it with the map: the only delay is
 * one event's trip through the socket (the poll timeout below only notices a
 * program that died). Searching for the window instead, as
 * `xdotool search --sync` does, adds up to a whole retry interval. Without a
 * window manager that event is the program's own MapWindow; under one, it is
 * the frame the manager maps in answer.
 *
 * Usage: mapwatch SETTLE_SECONDS IDLE_SECONDS PROGRAM [ARGUMENT...] */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

enum { kMapTimeoutMs = 30000 };

static void Die(const char* what) {
  fprintf(stderr, "mapwatch: %s\n", what);
  exit(1);
}

static double NowMs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

static void SleepSeconds(double seconds) {
  struct timespec rest = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
  while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
  }
}

static xcb_connection_t* WatchRootForMaps(void) {
  xcb_connection_t* connection = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(connection)) {
    Die("cannot open the display");
  }
  /* The program must not inherit our connection. */
  fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* error = xcb_request_check(
      connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
  if (error) {
    Die("cannot watch the root window");
  }
  return connection;
}

static int IsTopLevelMap(const xcb_generic_event_t* event) {
  if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
    return 0;
  }
  return !((const xcb_map_notify_event_t*)event)->override_redirect;
}

/* Waits for the map; gives up when the program exits or after the timeout. */
static void WaitForTopLevelMap(xcb_connection_t* connection, pid_t program) {
  const double deadline = NowMs() + kMapTimeoutMs;
  struct pollfd socket = {xcb_get_file_descriptor(connection), POLLIN, 0};
  for (;;) {
    xcb_generic_event_t* event;
    while ((event = xcb_poll_for_event(connection)) != NULL) {
      const int mapped = IsTopLevelMap(event);
      free(event);
      if (mapped) {
        return;
      }
    }
    if (xcb_connection_has_error(connection)) {
      Die("lost the display");
    }
    if (waitpid(program, NULL, WNOHANG) == program) {
      Die("the program exited before it mapped a window");
    }
    if (NowMs() > deadline) {
      kill(program, SIGKILL);
      Die("no window was mapped in time");
    }
    poll(&socket, 1, 100);
  }
}

static long StatusField(const char* path, const char* field) {
  FILE* file = fopen(path, "r");
  if (!file) {
    return 0;
  }
  char line[256];
  long value = 0;
  const size_t length = strlen(field);
  while (fgets(line, sizeof line, file)) {
    if (strncmp(line, field, length) == 0 && line[length] == ':') {
      value = strtol(line + length + 1, NULL, 10);
      break;
    }
  }
  fclose(file);
  return value;
}

/* utime + stime of the whole process, fields 14 and 15 of /proc/PID/stat. */
static double UserAndSystemMs(pid_t program) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", program);
  FILE* file = fopen(path, "r");
  if (!file) {
    Die("the program exited while idle");
  }
  char text[1024];
  const size_t read = fread(text, 1, sizeof text - 1, file);
  fclose(file);
  text[read] = '\0';
  /* The command name may hold spaces; the fields after it do not. */
  const char* after_name = strrchr(text, ')');
  unsigned long utime = 0;
  unsigned long stime = 0;
  if (!after_name || sscanf(after_name + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                            &utime, &stime) != 2) {
    Die("cannot read the program's CPU time");
  }
  return (double)(utime + stime) * 1e3 / (double)sysconf(_SC_CLK_TCK);
}

/* The sum of READ(path of /proc/PID/task/TID) over the program's threads. */
static double SumOverThreads(pid_t program, double (*read)(const char* task)) {
  char path[300];
  snprintf(path, sizeof path, "/proc/%d/task", program);
  DIR* tasks = opendir(path);
  if (!tasks) {
    Die("the program exited while measured");
  }
  double total = 0;
  const struct dirent* task;
  while ((task = readdir(tasks)) != NULL) {
    if (task->d_name[0] != '.') {
      snprintf(path, sizeof path, "/proc/%d/task/%s", program, task->d_name);
      total += read(path);
    }
  }
  closedir(tasks);
  return total;
}

static double ThreadContextSwitches(const char* task) {
  char path[320];
  snprintf(path, sizeof path, "%s/status", task);
  return (double)(StatusField(path, "voluntary_ctxt_switches") +
                  StatusField(path, "nonvoluntary_ctxt_switches"));
}

/* Nanoseconds on a CPU, the first field of schedstat: finer than the clock
 * ticks of /proc/PID/stat, which a start-up of a few hundred ms needs. */
static double ThreadCpuMs(const char* task) {
  char path[320];
  snprintf(path, sizeof path, "%s/schedstat", task);
  FILE* file = fopen(path, "r");
  unsigned long long nanoseconds = 0;
  if (file) {
    if (fscanf(file, "%llu", &nanoseconds) != 1) {
      nanoseconds = 0;
    }
    fclose(file);
  }
  return (double)nanoseconds / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    Die("usage: mapwatch SETTLE_SECONDS IDLE_SECONDS PROGRAM [ARGUMENT...]");
  }
  const double settle_seconds = atof(argv[1]);
  const double idle_seconds = atof(argv[2]);
  xcb_connection_t* connection = WatchRootForMaps();

  pid_t program;
  const double started = NowMs();
  if (posix_spawnp(&program, argv[3], NULL, NULL, argv + 3, environ) != 0) {
    Die("cannot start the program");
  }
  WaitForTopLevelMap(connection, program);
  const double map_ms = NowMs() - started;
  const double map_cpu_ms = SumOverThreads(program, ThreadCpuMs);

  SleepSeconds(settle_seconds);
  char status[64];
  snprintf(status, sizeof status, "/proc/%d/status", program);
  const long rss_kib = StatusField(status, "VmRSS");
  const double cpu_before = UserAndSystemMs(program);
  const double switches_before = SumOverThreads(program, ThreadContextSwitches);
  SleepSeconds(idle_seconds);
  const double idle_cpu_ms = UserAndSystemMs(program) - cpu_before;
  const double idle_wakeups = SumOverThreads(program, ThreadContextSwitches) - switches_before;

  kill(program, SIGTERM);
  waitpid(program, NULL, 0);
  xcb_disconnect(connection);
  printf("map_ms=%.2f map_cpu_ms=%.2f rss_kib=%ld idle_cpu_ms=%.0f idle_wakeups=%.0f\n", map_ms,
         map_cpu_ms, rss_kib, idle_cpu_ms, idle_wakeups);
  return 0;
}
