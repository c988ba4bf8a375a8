/*
 * Implements off-screen targets, a process-wide pool that lends out temporary ones, and the
 * currently active target. GetTemporary looks for a free entry with the same properties and makes
 * a new texture if there is none; ReleaseTemporary marks the entry free again. The static
 * functions first call TouchRenderSession, which may replace the pool, so no entry may be held
 * across that call.
 */
#include "platform/render/RenderTexture.h"

#include <vector>

#include "platform/engine/Log.h"
#include "platform/render/RenderSession.h"

namespace eng {
namespace {
struct Pool {
    struct Entry {
        std::shared_ptr<RenderTexture> rt;
        bool inUse = false;
    };
    std::vector<Entry> entries;
    std::shared_ptr<RenderTexture> active;
    int made = 0;
};
Pool& P() {
    static auto* p = new Pool();
    return *p;
}
}  // namespace

// Also drops the active target. A texture that a caller still holds lives on, but the new pool
// doesn't know it, so releasing it later logs a warning.
void detail::ResetTemporaryPool() { P() = Pool{}; }

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth),
      format_(format) {
    if (ValidSize(width, height, "RenderTexture")) {
        width_ = width;
        height_ = height;
    }
}

bool RenderTexture::Create() {
    created_ = width_ > 0 && height_ > 0;
    return created_;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    detail::TouchRenderSession();
    if (!ValidSize(width, height, "RenderTexture::GetTemporary")) return nullptr;
    for (auto& e : P().entries) {
        const RenderTexture& t = *e.rt;
        // Formats are compared as enum values, so a Default request doesn't reuse an ARGB32
        // texture. A reused texture keeps its contents and counters from the earlier use.
        if (!e.inUse && t.width() == width && t.height() == height && t.depth() == depth && t.format() == format) {
            e.inUse = true;
            e.rt->Create();
            return e.rt;
        }
    }
    auto rt = std::make_shared<RenderTexture>(width, height, depth, format);
    rt->name = "TempBuffer " + std::to_string(++P().made) + " " + std::to_string(width) + "x" + std::to_string(height);
    rt->Create();
    // The pool keeps its own reference, so the texture survives when the caller lets go of it.
    // Entries leave the pool on a reset, not on release.
    P().entries.push_back({rt, true});
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    detail::TouchRenderSession();
    if (!rt) return;
    for (auto& e : P().entries)
        if (e.rt == rt) {
            // The texture stays created and in the pool. A caller that keeps its pointer shares
            // the texture with whoever is given it next.
            e.inUse = false;
            return;
        }
    Log::Warning("RenderTexture::ReleaseTemporary: '" + rt->name + "' is not a temporary texture");
}

int RenderTexture::temporaryInUseCount() {
    detail::TouchRenderSession();
    int n = 0;
    for (auto& e : P().entries) n += e.inUse ? 1 : 0;
    return n;
}

int RenderTexture::temporaryPooledCount() {
    // Must run before the size is read: otherwise the nested count could reset the pool and be
    // subtracted from an outdated size.
    detail::TouchRenderSession();
    return static_cast<int>(P().entries.size()) - temporaryInUseCount();
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    detail::TouchRenderSession();
    return P().active;
}
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> rt) {
    detail::TouchRenderSession();
    // The pool holds a strong reference, so the active target stays alive until another is set or
    // the session resets.
    P().active = std::move(rt);
}

}  // namespace eng
