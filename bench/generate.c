/* Writes the benchmark's data.
 *
 *   generate trip DIR K N SEED
 *       DIR/input.txt, DIR/answer.txt and DIR/output.txt of a test whose
 *       output is an accepted trip of N transfers between K-digit routes. Each
 *       transfer is, at random, one digit moved by one unit (half of them), a
 *       swap of two digits (four in ten) or the reversal of all digits after
 *       the first (one in ten), so that both halves of the transfer rule are
 *       exercised on long routes.
 *   generate one-line FILE BYTES SEED
 *       BYTES random bytes without a line feed or a code-26 byte: a single
 *       line without a line break.
 *   generate lines FILE BYTES SEED
 *       BYTES random bytes in lines of random length (0 to 200 bytes).
 *   generate returns SHAPE IN OUT SEED
 *       OUT is the output IN with lone carriage returns spread over its line 2:
 *       SHAPE every-byte puts one after every byte, every-route one after
 *       every route, runs one to three after every digit, random one after a
 *       byte in four at random.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "random.h"

static uint64_t below(uint64_t n) {
  return next() % n;
}

static FILE* create(const char* dir, const char* name) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, name);
  FILE* file = fopen(path, "wb");
  if (!file) {
    perror(path);
    exit(1);
  }
  return file;
}

static void finish(FILE* file) {
  if (ferror(file) || fclose(file) != 0) {
    perror("write");
    exit(1);
  }
}

/* One allowed change of `route`, keeping its first digit above 0. */
static void transfer(char* route, long k) {
  uint64_t kind = below(10);
  if (kind < 5 || k < 3) {
    long j = (long)below((uint64_t)k);
    char c = route[j];
    int up = c == '0' || (j == 0 && c == '1') ? 1 : c == '9' ? 0 : (int)below(2);
    route[j] = (char)(up ? c + 1 : c - 1);
  } else if (kind < 9) {
    long i = 1 + (long)below((uint64_t)k - 1), j = 1 + (long)below((uint64_t)k - 1);
    char c = route[i];
    route[i] = route[j];
    route[j] = c;
  } else {
    for (long i = 1, j = k - 1; i < j; ++i, --j) {
      char c = route[i];
      route[i] = route[j];
      route[j] = c;
    }
  }
}

static int trip(const char* dir, long k, long n) {
  char* route = malloc((size_t)k);
  char* first = malloc((size_t)k);
  if (!route || !first) return 1;
  for (long j = 0; j < k; ++j) route[j] = (char)('0' + below(10));
  if (route[0] == '0') route[0] = '1';
  memcpy(first, route, (size_t)k);

  FILE* output = create(dir, "output.txt");
  fprintf(output, "%ld\r\n", n);
  fwrite(route, 1, (size_t)k, output);
  for (long t = 1; t <= n; ++t) {
    transfer(route, k);
    fputc(' ', output);
    fwrite(route, 1, (size_t)k, output);
  }
  fputs("\r\n", output);
  finish(output);

  /* Home routes: a stranger, then the first route; school: the last route. */
  FILE* input = create(dir, "input.txt");
  fprintf(input, "%ld 2 1\r\n", k);
  for (long j = 0; j < k; ++j) fputc('1', input);
  fputc(' ', input);
  fwrite(first, 1, (size_t)k, input);
  fputs("\r\n", input);
  fwrite(route, 1, (size_t)k, input);
  fputs("\r\n", input);
  finish(input);

  FILE* answer = create(dir, "answer.txt");
  fprintf(answer, "%ld\r\n", n);
  finish(answer);
  free(route);
  free(first);
  return 0;
}

static int garbage(const char* path, long long bytes, int lines) {
  FILE* file = fopen(path, "wb");
  if (!file) {
    perror(path);
    return 1;
  }
  static unsigned char block[1 << 16];
  long long left = bytes, lineLeft = (long long)below(201);
  while (left > 0) {
    size_t size = left < (long long)sizeof block ? (size_t)left : sizeof block;
    for (size_t i = 0; i < size; i += 8) {
      uint64_t word = next();
      memcpy(block + i, &word, size - i < 8 ? size - i : 8);
    }
    for (size_t i = 0; i < size; ++i) {
      if (block[i] == '\n' || block[i] == 26) block[i] = 'x';
      if (lines && lineLeft-- == 0) {
        block[i] = '\n';
        lineLeft = (long long)below(201);
      }
    }
    fwrite(block, 1, size, file);
    left -= (long long)size;
  }
  finish(file);
  return 0;
}

/* How many carriage returns follow `c`, a byte of line 2 before `next`. */
static int returnsAfter(const char* shape, int c, int next) {
  if (strcmp(shape, "every-byte") == 0) return 1;
  if (strcmp(shape, "every-route") == 0) return next == ' ' || next == '\r';
  if (strcmp(shape, "runs") == 0) return c >= '0' && c <= '9' ? 1 + (int)below(3) : 0;
  return below(4) == 0;
}

static int spreadReturns(const char* shape, const char* in, const char* out) {
  FILE* from = fopen(in, "rb");
  FILE* into = fopen(out, "wb");
  if (!from || !into) {
    perror(!from ? in : out);
    return 1;
  }
  int c;
  while ((c = getc(from)) != EOF && c != '\n') putc(c, into);
  if (c == '\n') putc(c, into);
  c = getc(from);
  while (c != EOF && c != '\r') {
    int next = getc(from);
    putc(c, into);
    for (int r = returnsAfter(shape, c, next); r > 0; --r) putc('\r', into);
    c = next;
  }
  for (; c != EOF; c = getc(from)) putc(c, into);
  fclose(from);
  finish(into);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 6 && strcmp(argv[1], "trip") == 0) {
    state = strtoull(argv[5], NULL, 10) * 2 + 1;
    return trip(argv[2], strtol(argv[3], NULL, 10), strtol(argv[4], NULL, 10));
  }
  if (argc == 5 && (strcmp(argv[1], "one-line") == 0 || strcmp(argv[1], "lines") == 0)) {
    state = strtoull(argv[4], NULL, 10) * 2 + 1;
    return garbage(argv[2], strtoll(argv[3], NULL, 10), strcmp(argv[1], "lines") == 0);
  }
  if (argc == 6 && strcmp(argv[1], "returns") == 0) {
    state = strtoull(argv[5], NULL, 10) * 2 + 1;
    return spreadReturns(argv[2], argv[3], argv[4]);
  }
  fprintf(stderr,
          "usage: %s trip DIR K N SEED | one-line FILE BYTES SEED | lines FILE BYTES SEED"
          " | returns SHAPE IN OUT SEED\n",
          argv[0]);
  return 2;
}
