#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace eng {

// A sky picture: a vertical gradient. Scenes keep lists of them and pick one.
struct SkyMaterial {
    Color top = Color::hex(0x6EC6F5);
    Color bottom = Color::hex(0xD8F1FF);
};

// The scene's sky: drawn across each camera's viewport behind the world (cameras that clear to the
// sky). When several are active the first made wins.
class Sky : public Component {
  public:
    Sky() = default;
    explicit Sky(SkyMaterial m) : material_(m) {}
    ~Sky() override;

    static Sky* current();

    const SkyMaterial& material() const { return material_; }
    void setMaterial(const SkyMaterial& m) { material_ = m; }

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    void unregister();
    SkyMaterial material_;
    bool registered_ = false;
};

}  // namespace eng
