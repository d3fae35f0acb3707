#pragma once

#include <span>

#include "pages/texts.h"

// The labels of the GPS coordinate mailbox page, in both languages.
namespace gps_mailbox_texts {

std::span<const LabelEntry> Labels();

}  // namespace gps_mailbox_texts
