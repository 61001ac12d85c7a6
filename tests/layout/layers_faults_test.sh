#!/usr/bin/env bash
# layers_test.sh finds each kind of fault in the layers of src/:
#   layers_faults_test.sh README SRC
# Each case changes a copy of the README or of SRC (a shell command run in the
# copy's folder, which holds README.md and src/) and expects layers_test.sh
# to fail with the given message.
set -euo pipefail
readme=$1
src=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
# what the case does | the change | the message expected
while IFS='|' read -r name change expected; do
  [ -n "$name" ] || continue
  rm -rf "$scratch/copy" && mkdir "$scratch/copy"
  cp "$readme" "$scratch/copy/README.md"
  cp -R "$src" "$scratch/copy/src"
  (cd "$scratch/copy" && eval "$change")
  status=0
  bash "$here/layers_test.sh" "$scratch/copy/README.md" "$scratch/copy/src" >/dev/null \
    2>"$scratch/errors" || status=$?
  if [ "$status" = 0 ] || ! grep -q -F -- "$expected" "$scratch/errors"; then
    echo "FAIL: $name ($change) should fail with: $expected; got status $status:" >&2
    cat "$scratch/errors" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
the bottom includes a higher folder|echo '#include "verdict/verdict.h"' >>src/base/failure.h|src/base/failure.h includes "verdict/verdict.h": src/base/ points up to src/verdict/
a folder includes one of its own layer|echo '#include "scan/sse2/vector.h"' >>src/scan/avx2/kernels.cpp|src/scan/avx2/ points up to src/scan/sse2/
a folder includes its parent's parent's sibling above it|echo '#include "jury/program/commands.h"' >>src/jury/package/zip_writer.h|src/jury/package/ points up to src/jury/program/
an include names no folder|echo '#include "failure.h"' >>src/reading/io_code.cpp|src/reading/io_code.cpp includes "failure.h", which names no folder
the map leaves a folder out|sed -i '/^- `src\/verdict\/`/d' README.md|the map does not name src/verdict/
a folder that the map does not know|mkdir src/extra && echo 'int x;' >src/extra/x.cpp|the map does not name src/extra/
the map names a folder that is gone|mv src/verifier src/program|the map names src/verifier/, which src/ does not hold
the map names a file that is gone|rm src/verifier/run.h src/verifier/run.cpp && sed -i 's/(`run\.\*`)/(`src\/verifier\/run.*`)/' README.md|the map names src/verifier/run.*, which src/ does not hold
the bottom layer moved to the top|sed -i -e '/^- `src\/base\/`/d' -e 's/^- `src\/jury\/program\/`/- `src\/base\/`: the base types.\n&/' README.md|src/platform/ points up to src/base/
CASES

if ((failures > 0)); then
  echo "$failures cases not found" >&2
  exit 1
fi
