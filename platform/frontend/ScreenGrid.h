#pragma once
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace eng::frontend {

// One atlas item shown on a mesh quad: where the quad's centre is in the world and the label its
// authored data gives it ("B12", a daub, a ball).
struct LabelledQuad {
    Vector3 worldCentre;
    std::string label;
    // A press here means something of its own to the object (a card's tile): the grid numbers the
    // quad where it shows, when a press there would reach the object's pointer handler.
    bool pressable = false;
    // A press target that keeps its number for as long as its object lives (a card's tile keeps one
    // number all game, and a daubed one's is not handed to another): its place among the object's
    // targets, also while it is not pressable. -1 for none.
    int slot = -1;
    // What the label means, for a mark that stands for something (a pick-up's "T"): the grid keeps
    // such a mark off the labels drawn before it and says once, in a legend line, what it means.
    std::string legend = {};
};

// Implemented by a component that draws atlas items on mesh quads (a card's tiles, the ball rack), so
// the character front end can show each item's label where the quad appears on screen.
class LabelledQuads {
public:
    virtual ~LabelledQuads() = default;
    // The quads drawn now (hidden ones are left out), with their centres in world space.
    virtual std::vector<LabelledQuad> Quads() const = 0;
    // The quads draw after every canvas whose sorting order is lower than this; by default the world
    // draws beneath all canvases.
    virtual int QuadSortingOrder() const { return std::numeric_limits<int>::min(); }
};

// World point to screen pixels; none when the point cannot be seen.
using Projection = std::function<std::optional<Vector2>(Vector3)>;
// Replaces the projection the grid uses for mesh quads; an empty function restores the default.
void SetProjection(Projection projection);
// Where a point of the object appears on the screen: by default through the camera that draws the
// object's layer to the screen (the one of highest depth when several do); none when no camera
// draws it or the point is outside the camera's view.
std::optional<Vector2> ProjectToScreen(const GameObject* owner, Vector3 world);

// An element the player can press. A number stays with its element while the element is offered
// (a slotted quad's while its object lives and is active); new elements take the lowest free numbers
// in draw order, so a player can read several numbers off one screen and type them in a row.
struct Clickable {
    int number = 0;
    Ref<GameObject> object;  // the object that takes the click
    std::string label;       // what it shows: its texts, else its image's authored label, else nothing
    // Where the press goes for a world object (a tile where it showed, a collider's centre); UI
    // elements are pressed at their rectangle's centre as it is at the time of the press.
    std::optional<Vector2> screenPoint;
};

// What the player would see, drawn onto a character grid: the screen (Application::screenWidth x
// screenHeight) is mapped onto cols x rows. Elements draw in draw order and later ones overwrite
// earlier ones: texts as their text, images as blank (opaque) areas, pictures boxed with their authored
// label where there is room, mesh quads as their items' labels, and every element the hit test would
// hit and that takes a click is marked [n]. UI elements come first, in draw order; then the world:
// pressable quads in reading order, marked just before their label, then the colliders whose
// pointer handler has no such quad, marked where the main camera shows their centre. The numbers
// themselves are kept from one draw to the next (see Clickable).
class ScreenGrid {
public:
    ScreenGrid(int cols, int rows);
    void Resize(int cols, int rows);
    int cols() const { return cols_; }
    int rows() const { return rows_; }

    // Draws the screen as it is now.
    void Draw();

    // The drawn rows joined by line breaks, trailing blanks cut.
    std::string ToString() const;
    std::string Row(int row) const;
    // The numbered elements as "[n] label" entries wrapped to width, after one line that says what
    // the marks on screen mean ("T = ticket  $ = token") when any shows.
    std::vector<std::string> Legend(int width) const;
    // The marks that can be seen, each once as "T = ticket", in the order first drawn.
    const std::vector<std::string>& marks() const { return marks_; }

    // In number order.
    const std::vector<Clickable>& clickables() const { return clickables_; }
    const Clickable* clickable(int number) const;
    // The texts and quad labels of which some part can still be seen after drawing.
    const std::vector<std::string>& visibleTexts() const { return visibleTexts_; }
    bool ShowsText(const std::string& fragment) const;

    // Presses a numbered element through the one hit test at its centre, as a player would; answers
    // what was hit (none for an unknown number or an element gone since the draw).
    GameObject* Click(int number) const;
    // The same click, dispatched at the next frame's input step; false for an unknown number.
    bool QueueClick(int number) const;

private:
    struct Item;
    void Put(int col, int row, const std::string& glyph, int owner);
    void Fill(int c0, int r0, int c1, int r1, int owner);
    void DrawImage(int c0, int r0, int c1, int r1, const std::string& name, int owner);
    void DrawLines(std::vector<std::string> lines, int c0, int r0, int c1, int r1, int hAlign, int vAlign, int owner);

    // Gives numbers_[i] to the i-th element offered, whose key is key(i), keeping earlier numbers.
    void AssignNumbers(size_t count, const std::function<std::pair<const GameObject*, int>(size_t)>& key);

    int cols_ = 0, rows_ = 0;
    std::vector<int> numbers_;
    std::vector<std::string> cells_;
    std::vector<int> owners_;
    std::vector<Clickable> clickables_;
    std::vector<std::string> visibleTexts_;
    std::vector<std::string> marks_;
    // The numbers given out so far, by element (an object and its quad slot, -1 for the object
    // itself), kept while the object lives.
    struct Given {
        Ref<GameObject> object;
        int slot;
        int number;
    };
    std::vector<Given> given_;
};

// The text split into characters (UTF-8 sequences); each takes one cell.
std::vector<std::string> Glyphs(const std::string& utf8);

}  // namespace eng::frontend
