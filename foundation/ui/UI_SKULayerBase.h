#pragma once
#include "platform/engine/GameObject.h"

// A screen element that belongs to one kind of build only: it switches its object off, when the
// object is created, in a build of the wrong kind. The four kinds share this file.
class UI_SKULayerBase : public eng::Behaviour {
public:
    void Awake() override;
    void RemoveThis();

protected:
    // Whether the element stays in the running build.
    virtual bool KeptInThisBuild() const { return true; }
};

// Authoring-only elements: gone in any build.
class UI_SKULayer_Editor : public UI_SKULayerBase {
protected:
    bool KeptInThisBuild() const override;
};

// Development-only elements (debug buttons, build stamps): gone in a final build.
class UI_SKULayer_NotFinal : public UI_SKULayerBase {
protected:
    bool KeptInThisBuild() const override;
};

// Elements of the final build: gone in a development build.
class UI_SKULayer_Final : public UI_SKULayerBase {
protected:
    bool KeptInThisBuild() const override;
};

class UI_SKULayer_Mobile : public UI_SKULayerBase {
protected:
    bool KeptInThisBuild() const override;
};
