/* Writes a task input of random routes for the jury's benchmarks.
 *
 *   jury_task FILE K A B SEED
 *       FILE: line 1 "K A B", then A and B routes of K random digits (none
 *       starting with 0), lines ended by CR LF.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "random.h"

static void writeRoutes(FILE* file, long digits, long count) {
  static char route[1 << 20];
  for (long r = 0; r < count; ++r) {
    for (long done = 0; done < digits;) {
      long now = digits - done < (long)sizeof route ? digits - done : (long)sizeof route;
      for (long j = 0; j < now; ++j) route[j] = (char)('0' + next() % 10);
      if (done == 0) route[0] = (char)('1' + next() % 9);
      fwrite(route, 1, (size_t)now, file);
      done += now;
    }
    fputs(r + 1 < count ? " " : "\r\n", file);
  }
}

int main(int argc, char** argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: jury_task FILE K A B SEED\n");
    return 2;
  }
  long digits = atol(argv[2]), home = atol(argv[3]), school = atol(argv[4]);
  state = strtoull(argv[5], NULL, 10) * 2 + 1;
  FILE* file = fopen(argv[1], "wb");
  if (!file) {
    perror(argv[1]);
    return 1;
  }
  fprintf(file, "%ld %ld %ld\r\n", digits, home, school);
  writeRoutes(file, digits, home);
  writeRoutes(file, digits, school);
  return fclose(file) == 0 ? 0 : 1;
}
