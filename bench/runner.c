/* Runs two commands COUNT times each, taking turns (A B B A A B B A ..., or
 * B A A B ... with -b), so that both see the same state of a noisy machine,
 * and each runs as often right after the other as right after itself: the
 * second run of a pair is a per cent or so faster or slower than the first
 * whichever program it is. Prints the
 * total wall time of the runs of A and of B in seconds, the largest peak
 * resident set that wait4 gives for the runs of A and of B in KiB, which counts
 * this runner's memory too (posix_spawn runs the child in the runner's memory
 * until its exec; peak.c measures the program's own), and the median wall
 * time of one run of A and of B in seconds: on a shared machine a run that
 * another process delays moves a total, not a median. The commands' standard
 * output goes to /dev/null. Exits with 1 when a run does not end with status 0.
 *
 * An argument "<FILE" of a command is no argument: that command's runs read
 * FILE as their standard input. With -e STATUS, a run of B ends well with
 * STATUS (a front end's acceptance, such as 42) instead of 0. The standard
 * error stream goes to /dev/null too.
 *
 * With -t TESTS, the runs go round a rotation of TESTS tests, as a contest
 * system runs a checker on one test after the other: in every argument, each
 * "{}" is replaced by the number of the pair's test, 0 to TESTS - 1 in turn
 * (both commands of a pair get the same test), so that no run replays the one
 * before it and finds the branch predictors and caches trained on its input.
 *
 *   runner [-b] [-t TESTS] [-e STATUS] COUNT A [argument...] -- B [argument...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

struct command {
  char** argv;
  int status; /* the exit status of a run that ends well */
  double seconds;
  long maxRss;
  double* times; /* of each run */
  long runs;
};

static int compareTimes(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double medianTime(struct command* command) {
  if (command->runs == 0) return 0;
  qsort(command->times, (size_t)command->runs, sizeof *command->times, compareTimes);
  long middle = command->runs / 2;
  return command->runs % 2 == 1 ? command->times[middle]
                                : (command->times[middle - 1] + command->times[middle]) / 2;
}

/* The arguments of `command` for test number `test`: each "{}" replaced. */
static char** forTest(char** argv, long test) {
  size_t count = 0;
  while (argv[count] != NULL) ++count;
  char** result = calloc(count + 1, sizeof *result);
  char number[24];
  int digits = snprintf(number, sizeof number, "%ld", test);
  for (size_t i = 0; i < count && result != NULL; ++i) {
    size_t marks = 0;
    for (const char* at = argv[i]; (at = strstr(at, "{}")) != NULL; at += 2) ++marks;
    char* out = malloc(strlen(argv[i]) + marks * (size_t)digits + 1);
    if (out == NULL) return NULL;
    result[i] = out;
    for (const char* at = argv[i]; *at != '\0';) {
      if (at[0] == '{' && at[1] == '}') {
        memcpy(out, number, (size_t)digits);
        out += digits;
        at += 2;
      } else {
        *out++ = *at++;
      }
    }
    *out = '\0';
  }
  return result;
}

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* Takes an argument "<FILE" out of `argv`: FILE, or NULL when there is none. */
static const char* takeInput(char** argv) {
  const char* input = NULL;
  char** kept = argv;
  for (char** at = argv; *at != NULL; ++at) {
    if ((*at)[0] == '<') {
      input = *at + 1;
    } else {
      *kept++ = *at;
    }
  }
  *kept = NULL;
  return input;
}

static int runOnce(struct command* command, char** argv, const posix_spawn_file_actions_t* base) {
  const posix_spawn_file_actions_t* actions = base;
  char* own[64];
  size_t count = 0;
  while (argv[count] != NULL && count + 1 < sizeof own / sizeof *own) {
    own[count] = argv[count];
    ++count;
  }
  own[count] = NULL;
  const char* input = takeInput(own);
  posix_spawn_file_actions_t withInput;
  if (input != NULL) {
    posix_spawn_file_actions_init(&withInput);
    posix_spawn_file_actions_addopen(&withInput, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&withInput, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&withInput, 2, "/dev/null", O_WRONLY, 0);
    actions = &withInput;
  }
  double start = now();
  pid_t child;
  if (posix_spawnp(&child, own[0], actions, NULL, own, environ) != 0) {
    perror(own[0]);
    return 1;
  }
  int status;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != command->status) {
    fprintf(stderr, "%s: a run did not end with status %d\n", own[0], command->status);
    return 1;
  }
  double seconds = now() - start;
  if (input != NULL) posix_spawn_file_actions_destroy(&withInput);
  command->seconds += seconds;
  command->times[command->runs++] = seconds;
  if (usage.ru_maxrss > command->maxRss) command->maxRss = usage.ru_maxrss;
  return 0;
}

int main(int argc, char** argv) {
  int first = 1, bFirst = 0, bStatus = 0;
  long tests = 0;
  for (;;) {
    if (first < argc && strcmp(argv[first], "-b") == 0) {
      bFirst = 1;
      first += 1;
    } else if (first + 1 < argc && strcmp(argv[first], "-e") == 0) {
      bStatus = (int)strtol(argv[first + 1], NULL, 10);
      first += 2;
    } else if (first + 1 < argc && strcmp(argv[first], "-t") == 0) {
      tests = strtol(argv[first + 1], NULL, 10);
      first += 2;
    } else {
      break;
    }
  }
  int split = first + 1;
  while (split < argc && strcmp(argv[split], "--") != 0) ++split;
  if (argc - first < 4 || split >= argc - 1 || split == first + 1 || tests < 0) {
    fprintf(stderr,
            "usage: %s [-b] [-t TESTS] [-e STATUS] COUNT A [argument...] -- B [argument...]\n",
            argv[0]);
    return 2;
  }
  long count = strtol(argv[first], NULL, 10);
  argv[split] = NULL;
  struct command commands[2] = {{argv + first + 1, 0, 0, 0, NULL, 0},
                                {argv + split + 1, bStatus, 0, 0, NULL, 0}};
  for (int c = 0; c < 2; ++c) {
    commands[c].times = malloc(sizeof(double) * (size_t)(count > 0 ? count : 1));
    if (commands[c].times == NULL) {
      perror("runner");
      return 1;
    }
  }
  /* The arguments of every test, made before the first run. */
  long rotation = tests > 0 ? tests : 1;
  char** testArgv[2][rotation];
  for (int c = 0; c < 2; ++c) {
    for (long t = 0; t < rotation; ++t) {
      testArgv[c][t] = tests > 0 ? forTest(commands[c].argv, t) : commands[c].argv;
      if (testArgv[c][t] == NULL) {
        perror("runner");
        return 1;
      }
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (long i = 0; i < count; ++i) {
    long t = i % rotation;
    int one = (int)(i % 2) ^ bFirst;  /* the pair's first command */
    if (runOnce(&commands[one], testArgv[one][t], &actions) != 0) return 1;
    if (runOnce(&commands[1 - one], testArgv[1 - one][t], &actions) != 0) return 1;
  }
  printf("%.6f %.6f %ld %ld %.9f %.9f\n", commands[0].seconds, commands[1].seconds,
         commands[0].maxRss, commands[1].maxRss, medianTime(&commands[0]),
         medianTime(&commands[1]));
  return 0;
}
