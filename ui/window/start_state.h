#pragma once

#include "qt_text.h"

#include <QString>

// What the controls that follow the layout show at start-up, and again in a new layout.
inline QString StartWidthCaption() {
    return U(u8"屏幕宽  240  pixels ");
}
inline QString StartHeightCaption() {
    return U(u8"屏幕高  320  pixels ");
}
inline QString StartLoadedCaption() {
    return U(u8"已加载图片数 :       ");
}
inline QString StartIndexCaption() {
    return U(u8"选定的图片索引 :  ");
}
inline constexpr int kStartWidthSlider = 240;
inline constexpr int kStartHeightSlider = 320;
