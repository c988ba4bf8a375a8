#include "platform/frontend/ScreenGrid.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace eng::frontend {
namespace {

Projection& CustomProjection() {
    static Projection p;
    return p;
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

float Alpha(const Graphic* g) { return g->color.a * ui::GroupAlpha(g->gameObject()); }

bool Shows(const Graphic* g) {
    if (Alpha(g) <= 0) return false;
    if (auto* img = dynamic_cast<const Image*>(g); img && img->type == Image::Type::Filled && img->fillAmount() <= 0)
        return false;
    auto* r = g->rectTransform();
    if (!r) return false;
    Rect s = r->screenRect();
    return s.width > 0 && s.height > 0;
}

bool ShowsAsText(const Graphic* g) { return dynamic_cast<const Text*>(g) && !g->Label().empty() && Shows(g); }

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (auto& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += ' ';
        out += p;
    }
    return out;
}

std::string OneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

// What a pressable element shows: its texts, else its image's authored label; never a sprite's name.
// A world object with no graphics of its own (a collider) goes by its object's name.
std::string LabelOf(const GameObject* go, bool byName = false) {
    std::vector<std::string> texts;
    std::string image;
    for (auto* g : go->GetComponentsInChildren<Graphic>()) {
        if (!g->enabled()) continue;
        if (ShowsAsText(g))
            texts.push_back(OneLine(g->Label()));
        else if (image.empty() && !dynamic_cast<const Text*>(g))
            image = g->Label();
    }
    if (!texts.empty()) return Joined(texts);
    return image.empty() && byName ? go->name : image;
}

bool ShowsPicture(const Graphic* g) {
    if (auto* img = dynamic_cast<const Image*>(g)) return !img->sprite.empty() || !img->label.empty();
    if (auto* raw = dynamic_cast<const RawImage*>(g)) return !raw->texture.empty() || !raw->label.empty();
    return !g->label.empty();
}

bool HasVisibleText(const GameObject* go) {
    for (auto* t : go->GetComponentsInChildren<Text>())
        if (t->enabled() && ShowsAsText(t)) return true;
    return false;
}

// A handler takes a click unless all it does is scroll or it is a control that does not react now.
bool TakesClick(const GameObject* go) {
    for (auto& c : go->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->isActiveAndEnabled() || !b->HandlesPointer() || !b->TakesTaps()) continue;
        if (dynamic_cast<ScrollRect*>(b)) continue;
        if (auto* s = dynamic_cast<Selectable*>(b); s && !s->IsInteractable()) continue;
        return true;
    }
    return false;
}

struct QuadSource {
    int order;
    const LabelledQuads* quads;
    const GameObject* owner;
};

// A 3D text label reads as one quad at its position showing its text.
class TextMeshQuads : public LabelledQuads {
public:
    explicit TextMeshQuads(const TextMesh* label) : label_(label) {}
    std::vector<LabelledQuad> Quads() const override {
        return {{label_->transform()->position(), label_->text(), false}};
    }

private:
    const TextMesh* label_;
};

void CollectQuads(GameObject* go, std::vector<QuadSource>& out, std::deque<TextMeshQuads>& labels) {
    if (!go->activeSelf()) return;
    for (auto* label : go->GetComponents<TextMesh>())
        if (label->enabled()) out.push_back({labels.emplace_back(label).QuadSortingOrder(), &labels.back(), go});
    bool rendered = true;
    for (auto* r : go->GetComponents<Renderer>()) rendered = rendered && r->enabled;
    if (rendered)
        for (auto& c : go->components()) {
            auto* q = dynamic_cast<const LabelledQuads*>(c.get());
            if (!q) continue;
            if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) continue;
            out.push_back({q->QuadSortingOrder(), q, go});
        }
    for (auto* child : go->transform()->children()) CollectQuads(child->gameObject(), out, labels);
}

int LayerOrder(const Graphic* g) {
    const Canvas* c = g->canvas();
    return c ? c->sortingCanvas()->sortingOrder : 0;
}

std::vector<std::string> Wrap(const std::string& line, int width) {
    std::vector<std::string> out;
    std::vector<std::string> cur;
    auto flush = [&] {
        std::string s;
        for (auto& g : cur) s += g;
        out.push_back(s);
        cur.clear();
    };
    std::vector<std::string> word;
    auto place = [&] {
        if (word.empty()) return;
        if (!cur.empty() && static_cast<int>(cur.size() + 1 + word.size()) > width) flush();
        if (!cur.empty()) cur.push_back(" ");
        for (auto& g : word) {
            if (static_cast<int>(cur.size()) >= width) flush();
            cur.push_back(g);
        }
        word.clear();
    };
    for (auto& g : Glyphs(line)) {
        if (g == " ")
            place();
        else
            word.push_back(g);
    }
    place();
    if (!cur.empty() || out.empty()) flush();
    return out;
}

// Where the camera shows a world point on the screen; none outside its view.
std::optional<Vector2> SeenBy(const Camera* cam, Vector3 world) {
    Vector3 s = cam->WorldToScreenPoint(world);
    if (s.z < cam->nearClipPlane || s.z > cam->farClipPlane) return std::nullopt;
    Rect view = cam->pixelRect();
    if (s.x < view.xMin() || s.x > view.xMax() || s.y < view.yMin() || s.y > view.yMax()) return std::nullopt;
    return Vector2{s.x, s.y};
}

}  // namespace

void SetProjection(Projection projection) { CustomProjection() = std::move(projection); }

std::optional<Vector2> ProjectToScreen(const GameObject* owner, Vector3 world) {
    if (auto& p = CustomProjection()) return p(world);
    auto cameras = Camera::allCameras();
    for (auto c = cameras.rbegin(); c != cameras.rend(); ++c) {
        const Camera* cam = *c;
        if (cam->targetTexture || !LayerMask(cam->cullingMask).Contains(owner ? owner->layer : 0)) continue;
        return SeenBy(cam, world);
    }
    return std::nullopt;
}

std::vector<std::string> Glyphs(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = n > 0 && i + n <= s.size();
        for (size_t k = 1; valid && k < n; ++k) valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            out.push_back("?");
            ++i;
            continue;
        }
        if (c == '\t')
            out.push_back(" ");
        else if (c >= 0x20 && c != 0x7F)
            out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

ScreenGrid::ScreenGrid(int cols, int rows) { Resize(cols, rows); }

void ScreenGrid::Resize(int cols, int rows) {
    // The cells and what they offer are redrawn; the numbers given out stay with their elements.
    cols_ = std::max(cols, 1);
    rows_ = std::max(rows, 1);
    cells_.assign(static_cast<size_t>(cols_ * rows_), " ");
    owners_.assign(cells_.size(), -1);
    clickables_.clear();
    visibleTexts_.clear();
    marks_.clear();
}

void ScreenGrid::Put(int col, int row, const std::string& glyph, int owner) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    auto i = static_cast<size_t>(row * cols_ + col);
    cells_[i] = glyph;
    owners_[i] = owner;
}

void ScreenGrid::Fill(int c0, int r0, int c1, int r1, int owner) {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) Put(c, r, " ", owner);
}

void ScreenGrid::DrawImage(int c0, int r0, int c1, int r1, const std::string& name, int owner) {
    int w = c1 - c0 + 1, h = r1 - r0 + 1;
    bool boxed = w >= 4 && h >= 3;
    if (boxed) {
        for (int c = c0 + 1; c < c1; ++c) {
            Put(c, r0, "-", owner);
            Put(c, r1, "-", owner);
        }
        for (int r = r0 + 1; r < r1; ++r) {
            Put(c0, r, "|", owner);
            Put(c1, r, "|", owner);
        }
        for (int c : {c0, c1})
            for (int r : {r0, r1}) Put(c, r, "+", owner);
    }
    if (name.empty()) return;
    auto g = Glyphs(name);
    int room = boxed ? w - 2 : w;
    if (static_cast<int>(g.size()) > room) g.resize(static_cast<size_t>(std::max(room, 0)));
    int col = boxed ? c0 + 1 : c0 + (w - static_cast<int>(g.size())) / 2;
    int row = boxed ? r0 : r0 + (h - 1) / 2;
    for (size_t i = 0; i < g.size(); ++i) Put(col + static_cast<int>(i), row, g[i], owner);
}

void ScreenGrid::DrawLines(std::vector<std::string> lines, int c0, int r0, int c1, int r1, int hAlign, int vAlign,
                           int owner) {
    int w = c1 - c0 + 1, h = r1 - r0 + 1;
    if (h >= 2) {
        std::vector<std::string> wrapped;
        for (auto& l : lines)
            for (auto& part : Wrap(l, w)) wrapped.push_back(part);
        lines = std::move(wrapped);
    }
    int n = static_cast<int>(lines.size());
    int row = vAlign == 0 ? r0 : vAlign == 1 ? r0 + FloorDiv(h - n, 2) : r1 - n + 1;
    for (auto& line : lines) {
        auto g = Glyphs(line);
        while (!g.empty() && g.back() == " ") g.pop_back();
        int len = static_cast<int>(g.size());
        int col = hAlign == 0 ? c0 : hAlign == 1 ? c0 + FloorDiv(w - len, 2) : c1 - len + 1;
        // A text longer than its rectangle spills over but stays on the screen.
        col = std::max(0, std::min(col, cols_ - len));
        for (int i = 0; i < len; ++i) Put(col + i, row, g[static_cast<size_t>(i)], owner);
        // A text that meets a box's border line keeps a blank between them ("Loading... ---", not
        // "Loading...---"), so that it reads as a text and not as part of the line.
        if (len > 0)
            for (int c : {col - 1, col + len}) {
                if (c < 0 || c >= cols_ || row < 0 || row >= rows_) continue;
                const auto i = static_cast<size_t>(row * cols_ + c);
                if (owners_[i] < 0 && (cells_[i] == "-" || cells_[i] == "+")) cells_[i] = " ";
            }
        ++row;
    }
}

void ScreenGrid::Draw() {
    Canvas::ForceUpdateCanvases();
    Resize(cols_, rows_);
    const float W = static_cast<float>(std::max(Application::screenWidth, 1));
    const float H = static_cast<float>(std::max(Application::screenHeight, 1));
    const float sx = static_cast<float>(cols_) / W, sy = static_cast<float>(rows_) / H;
    struct Cells {
        int c0, r0, c1, r1;
    };
    auto cellsOf = [&](Rect r) -> std::optional<Cells> {
        Cells c{static_cast<int>(std::lround(r.xMin() * sx)), static_cast<int>(std::lround((H - r.yMax()) * sy)),
                static_cast<int>(std::lround(r.xMax() * sx)) - 1,
                static_cast<int>(std::lround((H - r.yMin()) * sy)) - 1};
        c.c1 = std::max(c.c1, c.c0);
        c.r1 = std::max(c.r1, c.r0);
        if (c.c1 < 0 || c.r1 < 0 || c.c0 >= cols_ || c.r0 >= rows_) return std::nullopt;
        return c;
    };

    // Texts drawn, by owner id; an owner still holding a cell at the end can be seen.
    std::vector<std::string> texts;
    auto graphics = ui::GraphicsInDrawOrder();

    std::vector<QuadSource> sources;
    std::deque<TextMeshQuads> textLabels;  // a deque keeps the sources' pointers valid as it grows
    for (auto* root : AllRootObjects()) CollectQuads(root, sources, textLabels);
    std::stable_sort(sources.begin(), sources.end(), [](auto& a, auto& b) { return a.order < b.order; });
    size_t nextSource = 0;
    auto onScreen = [&](Vector2 p) { return p.x >= 0 && p.y >= 0 && p.x < W && p.y < H; };
    auto colOf = [&](Vector2 p) { return static_cast<int>(std::floor(p.x * sx)); };
    auto rowOf = [&](Vector2 p) { return static_cast<int>(std::floor((H - p.y) * sy)); };
    // Pressable quads as drawn: where the press goes, the label and the cell its label starts in.
    struct PressQuad {
        Vector2 point;
        int col, row;
        std::string label;
        const GameObject* owner;
        size_t text;  // index into texts
        int slot;
    };
    std::vector<PressQuad> pressQuads;
    // Which texts are quad labels, and the marks among them with what they mean.
    std::vector<bool> quadText;
    std::vector<std::pair<size_t, std::string>> markTexts;
    auto heldByQuad = [&](int col, int row, int len) {
        for (int c = col; c < col + len; ++c) {
            if (c < 0 || row < 0 || c >= cols_ || row >= rows_) continue;
            const int o = owners_[static_cast<size_t>(row * cols_ + c)];
            if (o >= 0 && static_cast<size_t>(o) < quadText.size() && quadText[static_cast<size_t>(o)]) return true;
        }
        return false;
    };
    auto drawQuadsBelow = [&](long long layerOrder) {
        // Marks come after the other labels of their layers: each then steps right past the labels
        // already drawn where it falls (a tile's number, another mark), so they read side by side.
        struct Mark {
            Vector2 point;
            std::string label, legend;
        };
        std::vector<Mark> marks;
        for (; nextSource < sources.size() && sources[nextSource].order <= layerOrder; ++nextSource) {
            size_t unslotted = 0;
            for (auto& q : sources[nextSource].quads->Quads()) {
                auto p = ProjectToScreen(sources[nextSource].owner, q.worldCentre);
                if (!p || q.label.empty() || !onScreen(*p)) continue;
                if (!q.legend.empty() && !q.pressable) {
                    marks.push_back({*p, OneLine(q.label), q.legend});
                    continue;
                }
                int col = colOf(*p), row = rowOf(*p);
                texts.push_back(OneLine(q.label));
                quadText.resize(texts.size(), false);
                quadText.back() = true;
                DrawLines({texts.back()}, col, row, col, row, 1, 1, static_cast<int>(texts.size()) - 1);
                if (!q.pressable) continue;
                // Where DrawLines put the label's first glyph.
                const int len = static_cast<int>(Glyphs(texts.back()).size());
                const int start = std::max(0, std::min(col + FloorDiv(1 - len, 2), cols_ - len));
                // A quad with no slot of its own is told apart by its place among its object's.
                const int slot = q.slot >= 0 ? q.slot : -2 - static_cast<int>(unslotted++);
                pressQuads.push_back({*p, start, row, texts.back(), sources[nextSource].owner, texts.size() - 1, slot});
            }
        }
        for (auto& m : marks) {
            int col = colOf(m.point), row = rowOf(m.point);
            const int len = static_cast<int>(Glyphs(m.label).size());
            for (int step = 0; step < 3 && heldByQuad(col + FloorDiv(1 - len, 2), row, len); ++step) ++col;
            texts.push_back(m.label);
            quadText.resize(texts.size(), false);
            quadText.back() = true;
            markTexts.push_back({texts.size() - 1, m.label + " = " + m.legend});
            DrawLines({texts.back()}, col, row, col, row, 1, 1, static_cast<int>(texts.size()) - 1);
        }
    };

    const int kNoText = -2;
    for (auto* g : graphics) {
        drawQuadsBelow(LayerOrder(g));
        if (!Shows(g)) continue;
        auto cells = cellsOf(g->rectTransform()->screenRect());
        if (!cells) continue;
        auto [c0, r0, c1, r1] = *cells;
        if (auto* t = dynamic_cast<const Text*>(g)) {
            std::string label = t->Label();
            if (label.empty()) continue;
            std::vector<std::string> lines;
            for (size_t start = 0;;) {
                size_t nl = label.find('\n', start);
                lines.push_back(label.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
                if (nl == std::string::npos) break;
                start = nl + 1;
            }
            int a = static_cast<int>(t->alignment);
            texts.push_back(OneLine(label));
            DrawLines(lines, c0, r0, c1, r1, a % 3, a / 3, static_cast<int>(texts.size()) - 1);
            continue;
        }
        // A see-through shape (a faint glow, a dimmer fading out) leaves what is under it readable.
        if (Alpha(g) < 0.5f) continue;
        Fill(c0, r0, c1, r1, kNoText);
        // A picture is boxed, with its authored label when it has one and no text of its own; a
        // plain shape stays a blank area.
        if (!ShowsPicture(g)) continue;
        DrawImage(c0, r0, c1, r1, HasVisibleText(g->gameObject()) ? std::string() : g->Label(), kNoText);
    }
    drawQuadsBelow(std::numeric_limits<long long>::max());
    // Which texts can be seen, before markers cover any of them.
    auto shownTexts = [&] {
        std::vector<bool> shown(texts.size(), false);
        for (int o : owners_)
            if (o >= 0) shown[static_cast<size_t>(o)] = true;
        return shown;
    };
    const std::vector<bool> labelShown = shownTexts();

    // The elements offered, in draw order; numbered once all are known.
    struct Offer {
        GameObject* handler;
        std::string label;
        std::optional<Vector2> point;
        int col, row;  // where the marker starts, or ends (one before col) when before is set
        bool before;
        const GameObject* keyObject;
        int slot;
        std::string state;  // a control's state, shown after its number ("[x]": a toggle that is on)
    };
    std::vector<Offer> offers;
    auto number = [&](GameObject* handler, std::string label, std::optional<Vector2> point, int col, int row,
                      bool before, const GameObject* keyObject = nullptr, int slot = -1) {
        offers.push_back(
            {handler, std::move(label), point, col, row, before, keyObject ? keyObject : handler, slot, {}});
    };

    // Number what a tap at its centre would reach, in draw order.
    std::set<const GameObject*> seen;
    for (auto* g : graphics) {
        if (!g->raycastTarget) continue;
        GameObject* handler = ui::FindPointerHandler(g->gameObject());
        if (!handler || !seen.insert(handler).second || !TakesClick(handler)) continue;
        if (ui::FindPointerHandler(ui::Raycast(ui::ScreenCenter(handler))) != handler) continue;
        auto* r = AsRect(handler);
        auto cells = cellsOf(r ? r->screenRect() : g->rectTransform()->screenRect());
        number(handler, LabelOf(handler), std::nullopt, cells ? cells->c0 : 0, cells ? (cells->r0 + cells->r1) / 2 : -1,
               false);
        if (auto* toggle = handler->GetComponent<Toggle>()) offers.back().state = toggle->isOn() ? "[x]" : "[ ]";
    }

    // The world: a pressable quad whose label can be seen and whose press reaches its own object's
    // handler (nothing covers it), in reading order, marked just before its label.
    std::stable_sort(pressQuads.begin(), pressQuads.end(), [](const PressQuad& a, const PressQuad& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    std::set<const GameObject*> withQuads;
    for (auto& q : pressQuads) {
        GameObject* handler = labelShown[q.text] ? ui::FindPointerHandler(ui::PointerTarget(q.point)) : nullptr;
        if (!handler || handler != ui::FindPointerHandler(const_cast<GameObject*>(q.owner)) || !TakesClick(handler)) {
            // A slotted tile that is drawn but covered still gets its number now, in reading order
            // with the others, so that tiles uncovered later don't end up numbered out of order.
            if (q.slot >= 0) offers.push_back({nullptr, q.label, q.point, q.col, q.row, true, q.owner, q.slot, {}});
            continue;
        }
        withQuads.insert(handler);
        number(handler, q.label, q.point, q.col, q.row, true, q.owner, q.slot);
    }
    // Then a collider whose handler takes a click and has no such quads, where the main camera shows
    // its centre, when a press there reaches it.
    const Camera* cam = Camera::main();
    if (cam && !cam->targetTexture)
        for (auto* root : AllRootObjects())
            for (auto* c : root->GetComponentsInChildren<Collider>()) {
                if (!c->isActiveAndEnabled()) continue;
                GameObject* handler = ui::FindPointerHandler(c->gameObject());
                if (!handler || withQuads.count(handler) || seen.count(handler) || !TakesClick(handler)) continue;
                auto p = SeenBy(cam, c->bounds().center);
                if (!p || !onScreen(*p) || ui::FindPointerHandler(ui::PointerTarget(*p)) != handler) continue;
                seen.insert(handler);
                number(handler, LabelOf(handler, true), p, colOf(*p), rowOf(*p), false);
            }

    AssignNumbers(offers.size(), [&](size_t i) { return std::make_pair(offers[i].keyObject, offers[i].slot); });
    for (size_t i = 0; i < offers.size(); ++i) {
        Offer& o = offers[i];
        const int n = numbers_[i];
        if (!o.handler) continue;  // numbered, not offered
        clickables_.push_back({n, o.handler, o.state.empty() ? std::move(o.label) : o.state + " " + o.label, o.point});
        if (o.row < 0) continue;
        auto marker = Glyphs("[" + std::to_string(n) + "]" + o.state);
        const int len = static_cast<int>(marker.size());
        const int col = std::max(0, std::min(o.before ? o.col - len : o.col, cols_ - len));
        for (int k = 0; k < len; ++k) Put(col + k, o.row, marker[static_cast<size_t>(k)], kNoText);
    }
    std::sort(clickables_.begin(), clickables_.end(),
              [](const Clickable& a, const Clickable& b) { return a.number < b.number; });

    const std::vector<bool> seenOwner = shownTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (seenOwner[i]) visibleTexts_.push_back(texts[i]);
    for (auto& [text, mark] : markTexts)
        if (seenOwner[text] && std::find(marks_.begin(), marks_.end(), mark) == marks_.end()) marks_.push_back(mark);
}

void ScreenGrid::AssignNumbers(size_t count, const std::function<std::pair<const GameObject*, int>(size_t)>& key) {
    given_.erase(std::remove_if(given_.begin(), given_.end(), [](const Given& g) { return !g.object; }), given_.end());
    numbers_.assign(count, 0);
    std::set<int> taken;
    std::vector<bool> kept(given_.size(), false);
    auto find = [&](std::pair<const GameObject*, int> k) -> long {
        for (size_t g = 0; g < given_.size(); ++g)
            if (given_[g].object.Get() == k.first && given_[g].slot == k.second) return static_cast<long>(g);
        return -1;
    };
    // An element offered again keeps its number, unless one earlier in draw order has it now.
    std::vector<long> entry(count, -1);
    for (size_t i = 0; i < count; ++i) {
        entry[i] = find(key(i));
        if (entry[i] < 0) continue;
        const int n = given_[static_cast<size_t>(entry[i])].number;
        if (!taken.insert(n).second) continue;
        numbers_[i] = n;
        kept[static_cast<size_t>(entry[i])] = true;
    }
    // A slot not offered now (a daubed tile) holds its number while its object is still up.
    std::set<int> held = taken;
    for (size_t g = 0; g < given_.size(); ++g)
        if (!kept[g] && given_[g].slot >= 0 && given_[g].object->activeInHierarchy()) held.insert(given_[g].number);
    int next = 1;
    for (size_t i = 0; i < count; ++i) {
        if (numbers_[i] > 0) continue;
        while (held.count(next)) ++next;
        numbers_[i] = next;
        held.insert(next);
        if (entry[i] >= 0)
            given_[static_cast<size_t>(entry[i])].number = next;
        else
            given_.push_back({Ref<GameObject>(const_cast<GameObject*>(key(i).first)), key(i).second, next});
    }
}

std::string ScreenGrid::Row(int row) const {
    if (row < 0 || row >= rows_) return {};
    std::string out;
    size_t keep = 0;
    for (int c = 0; c < cols_; ++c) {
        out += cells_[static_cast<size_t>(row * cols_ + c)];
        if (cells_[static_cast<size_t>(row * cols_ + c)] != " ") keep = out.size();
    }
    out.resize(keep);
    return out;
}

std::string ScreenGrid::ToString() const {
    std::string out;
    for (int r = 0; r < rows_; ++r) {
        out += Row(r);
        out += '\n';
    }
    return out;
}

std::vector<std::string> ScreenGrid::Legend(int width) const {
    std::vector<std::string> lines;
    std::string line;
    if (!marks_.empty()) {
        for (auto& m : marks_) line += (line.empty() ? "" : "  ") + m;
        lines.push_back(Utf8Prefix(line, static_cast<size_t>(std::max(width, 1))));
        line.clear();
    }
    for (auto& c : clickables_) {
        std::string entry = "[" + std::to_string(c.number) + "]" + (c.label.empty() ? "" : " " + c.label);
        auto n = Glyphs(entry).size();
        if (static_cast<int>(n) > width) entry = Utf8Prefix(entry, static_cast<size_t>(std::max(width, 1)));
        if (!line.empty() && static_cast<int>(Glyphs(line).size() + 2 + Glyphs(entry).size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : "  ") + entry;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

const Clickable* ScreenGrid::clickable(int number) const {
    for (auto& c : clickables_)
        if (c.number == number) return &c;
    return nullptr;
}

bool ScreenGrid::ShowsText(const std::string& fragment) const {
    return std::any_of(visibleTexts_.begin(), visibleTexts_.end(),
                       [&](const std::string& t) { return t.find(fragment) != std::string::npos; });
}

GameObject* ScreenGrid::Click(int number) const {
    const Clickable* c = clickable(number);
    if (!c || !c->object) return nullptr;
    return c->screenPoint ? ui::ClickAt(*c->screenPoint) : ui::Click(c->object.Get());
}

bool ScreenGrid::QueueClick(int number) const {
    const Clickable* c = clickable(number);
    if (!c || !c->object) return false;
    ui::Queue(ui::PointerAction::Click, c->screenPoint ? *c->screenPoint : ui::ScreenCenter(c->object.Get()));
    return true;
}

}  // namespace eng::frontend
