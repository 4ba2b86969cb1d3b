/*
 * Turns collision boxes into file records, or copies them straight into the global table without a
 * file.
 */
#include "support/col_writer.h"

#include <cstring>
#include <stdexcept>

namespace {

void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> CollisionFileBytes(const std::vector<TCollisionBox>& Boxes, bool EndBox) {
    std::vector<uint8_t> out;
    // Five four-byte fields make one record, so two boxes and an end box take 60 bytes.
    auto put = [&](const TCollisionBox& b) {
        PutInt32(out, b.X);
        PutInt32(out, b.Y);
        PutInt32(out, b.W);
        PutInt32(out, b.H);
        PutInt32(out, b.Kind);
    };
    for (const TCollisionBox& b : Boxes) put(b);
    if (EndBox) put(TCollisionBox{0, 0, 0, 0, 0});
    return out;
}

void SetCollisionMap(const std::vector<TCollisionBox>& Boxes) {
    // Checked before the table is cleared, so a list that is too long throws and leaves
    // CollisionMap unchanged.
    if (Boxes.size() > size_t(CollisionMapSize)) throw std::invalid_argument("too many collision boxes");
    std::memset(CollisionMap, 0, sizeof CollisionMap);
    for (size_t i = 0; i < Boxes.size(); ++i) CollisionMap[i] = Boxes[i];
}
