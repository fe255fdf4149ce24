// Byte decoders that the map reader needs for layer data: base64 text, and
// zlib or gzip streams inflated into a buffer of bounded size.
#pragma once

#include <cstddef>
#include <string>

#include "engine/assets/Bytes.h"

namespace eng {

// Decodes standard base64 (A-Z a-z 0-9 + /), skipping spaces and line breaks
// and stopping at '=' padding. False on any other character or a dangling
// final character.
bool decodeBase64(const char* text, size_t length, Bytes& out);

enum class InflateResult { Ok, TooLarge, Corrupt };

// Inflates a zlib or gzip stream (the header tells which). Output stops past
// maxBytes, so a hostile stream cannot claim unbounded memory: TooLarge then.
InflateResult inflateBounded(const Bytes& in, size_t maxBytes, Bytes& out);

}  // namespace eng
