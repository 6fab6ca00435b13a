#include "platform/qt/qt_measured_texts.h"

#include "platform/qt/cp1252.h"

namespace platform::qt {

const QtMeasuredTexts::Text& QtMeasuredTexts::lookUp(std::string_view bytes, const QFontMetrics& metrics) {
    if (const auto found = texts_.find(bytes); found != texts_.end()) return found->second;
    if (texts_.size() >= kMaxTexts) texts_.clear();
    QString characters = DecodeCp1252(bytes);
    const int width = characters.isEmpty() ? 0 : metrics.horizontalAdvance(characters);
    return texts_.emplace(std::string(bytes), Text{std::move(characters), width}).first->second;
}

}  // namespace platform::qt
