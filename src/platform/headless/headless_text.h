// Text pictures without a font engine: a deterministic block per character, sized like real text
// would be, so layout and fitting can be tested headless.
#pragma once

#include "platform/text_raster.h"

namespace wk {

class HeadlessText final : public TextRaster {
 public:
  Pixels render(std::string_view utf8, const TextStyle& style) override;
};

}  // namespace wk
