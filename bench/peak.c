/* Runs a command once and prints the peak resident set of the program itself
 * in KiB: VmHWM of its memory as it exits (read while the process is held at
 * its exit under ptrace), which counts only what the program touched since
 * its exec. The peak that wait4 gives a parent (ru_maxrss) also counts the
 * memory of the process before its exec, which after posix_spawn is that of
 * the parent itself. Beside it, "(anon N)": RssAnon as the program exits,
 * the memory of its own (heap, stack, data written); the rest of VmHWM is
 * the program file's pages mapped from the page cache, which the kernel maps
 * in aligned windows around each page read, so that a few bytes of code more
 * or less can move it by tens of KiB. The command's standard output goes to
 * /dev/null. Exits with 1 when the command does not end with status 0.
 *
 *   peak COMMAND [argument...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

/* VmHWM and RssAnon of the held child, in KiB (-1 where not found). */
static void memoryOf(pid_t child, long* peak, long* anon) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)child);
  FILE* status = fopen(path, "r");
  if (status == NULL) return;
  while (fgets(line, sizeof line, status) != NULL) {
    if (strncmp(line, "VmHWM:", 6) == 0) *peak = strtol(line + 6, NULL, 10);
    if (strncmp(line, "RssAnon:", 8) == 0) *anon = strtol(line + 8, NULL, 10);
  }
  fclose(status);
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s COMMAND [argument...]\n", argv[0]);
    return 2;
  }
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 1);
    ptrace(PTRACE_TRACEME, 0, NULL, NULL);
    execvp(argv[1], argv + 1);
    perror(argv[1]);
    _exit(127);
  }
  long peak = -1, anon = -1;
  int status;
  /* The first stop is the exec itself. */
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return 1;
  ptrace(PTRACE_SETOPTIONS, child, NULL, (void*)PTRACE_O_TRACEEXIT);
  int pass = 0;
  for (;;) {
    ptrace(PTRACE_CONT, child, NULL, (void*)(long)pass);
    if (waitpid(child, &status, 0) != child) return 1;
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    pass = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      memoryOf(child, &peak, &anon);
    } else if (WIFSTOPPED(status)) {
      pass = WSTOPSIG(status);  /* a signal for the program: passed on */
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s: the run did not end with status 0\n", argv[1]);
    return 1;
  }
  printf("%ld (anon %ld)\n", peak, anon);
  return 0;
}
