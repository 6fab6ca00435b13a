// SPDX-License-Identifier: GPL-3.0-or-later
// A fast PNG encoder for opaque images: 8-bit RGB rows without filters, deflated by ISA-L's igzip at
// its fast level 1 in strips on several threads at once. Charts are mostly white with thin text,
// which this compresses a tenth larger than zlib's default setting does, in a small part of the time.
#pragma once

#include <cstdint>
#include <vector>

class QImage;

namespace platform::qt {

// The PNG bytes of the image as 8-bit RGB, alpha dropped; empty for a null image or a failure.
std::vector<uint8_t> EncodeOpaquePng(const QImage& image);

}  // namespace platform::qt
