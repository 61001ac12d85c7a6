#include "verdict/text_writer.h"

#include "base/io_codes.h"
#include "reading/io_code.h"

void createForWriting(TextFile& file, const std::string& name) {
  file.unbind();
  platform::Handle handle = 0;
  platform::CreatedFile created;
  if (platform::Code code = platform::createForWriting(name, handle, created); code != 0) {
    recordIoCode(code);
    return;
  }
  if (created.kind == platform::FileKind::Unknown) {
    platform::close(handle, &created);
    recordIoCode(io::kFileNotOpenForOutput);
    return;
  }
  file.bindForWriting(handle, created);
}
