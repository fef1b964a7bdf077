/*
 * Reads and sets the weight by which one bone holds a list of vertices, looking at the bone's own
 * attachments alone; the weights of other bones are neither read nor balanced here.
 */
#include "document/animation/weights.h"

#include <unordered_set>

namespace vandrel {

float bone3dMeanWeight(const bone3dDef& bone, std::span<const int> vertices) {
    const std::unordered_set<int> listed(vertices.begin(), vertices.end());
    double sum = 0;
    int count = 0;
    for (const auto& [vertex, weight] : bone.attachments) {
        if (listed.contains(vertex)) {
            sum += weight;
            ++count;
        }
    }
    // Vertices that the bone doesn't hold are left out of the divisor: weights 0.2 and 0.6 on two
    // of three listed vertices give 0.4.
    return count == 0 ? 0 : static_cast<float>(sum / count);
}

void bone3dSetWeight(bone3dDef& bone, std::span<const int> vertices, float weight) {
    const std::unordered_set<int> listed(vertices.begin(), vertices.end());
    if (weight == 0) {
        std::erase_if(bone.attachments, [&](attachmentDef held) { return listed.contains(held.vertex); });
        return;
    }
    std::unordered_set<int> held;
    for (attachmentDef& attachment : bone.attachments) {
        if (listed.contains(attachment.vertex)) {
            attachment.weight = weight;
            held.insert(attachment.vertex);
        }
    }
    // `held` isn't extended here, so a vertex listed twice would be attached twice; hence the
    // distinct list.
    for (const int vertex : vertices) {
        if (!held.contains(vertex)) {
            bone.attachments.push_back({.vertex = vertex, .weight = weight});
        }
    }
}

} // namespace vandrel
