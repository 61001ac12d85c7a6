/* The second yardstick of the per-run cost: a static C program that makes the
 * file calls of a verifier run, the way the verifier makes them, and nothing
 * else. It reads the task input, the jury answer and the contestant's output
 * (open, fstat, read, close; the output read to its end in the verifier's
 * blocks: 16 KiB until 256 KiB, then 64 KiB, into one buffer), then opens the
 * report without cutting it (a cut costs more than the rest of the calls),
 * writes one line into it, cuts what an earlier report held beyond that line
 * and closes it (as "yardstick-report", beside the verifier's). Arguments as
 * the verifier's. Built twice by run.sh: static at a fixed address, and
 * static-pie, as the verifier is: the floor of what a run can cost. */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static char buffer[64 << 10];

static int slurp(const char* name, int toTheEnd) {
  struct stat info;
  int fd = open(name, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || fstat(fd, &info) != 0) return 1;
  ssize_t got;
  long total = 0;
  do {
    got = read(fd, buffer, total < (256 << 10) ? 16 << 10 : sizeof buffer);
    total += got;
  } while (toTheEnd && got > 0);
  return close(fd) != 0 || got < 0;
}

int main(int argc, char** argv) {
  if (argc < 5 || slurp(argv[2], 0) || slurp(argv[4], 0) || slurp(argv[3], 1)) return 1;
  static const char line[] = "5 - the verdict line\r\n";
  struct stat info;
  int fd = open("yardstick-report", O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0 || fstat(fd, &info) != 0 || write(fd, line, sizeof line - 1) < 0) return 1;
  if (info.st_size > (off_t)(sizeof line - 1) && ftruncate(fd, sizeof line - 1) != 0) return 1;
  return close(fd) != 0;
}
