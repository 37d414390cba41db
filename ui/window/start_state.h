#pragma once

#include "captions.h"

#include <QCoreApplication>
#include <QString>

inline constexpr int kStartWidthSlider = 240;
inline constexpr int kStartHeightSlider = 320;

// The captions that show the layout's values, marked in the window's context so that each label
// makes them again in the language of now.
inline Caption FormCaption(const char* source, QStringList values = {}) {
    return Caption("TForm1", source, std::move(values));
}

// What the controls that follow the layout show at start-up, and again in a new layout.
inline Caption StartWidthCaption() {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "屏幕宽  %1  pixels "),
                       {QString::number(kStartWidthSlider)});
}
inline Caption StartHeightCaption() {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "屏幕高  %1  pixels "),
                       {QString::number(kStartHeightSlider)});
}
inline Caption StartLoadedCaption() {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "已加载图片数 :       "));
}
inline Caption StartIndexCaption() {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "选定的图片索引 :  "));
}

// As the sliders' and the selection's refresh steps show them.
inline Caption WidthCaption(int width) {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "屏幕宽度 %1 pixels "),
                       {QString::number(width)});
}
inline Caption HeightCaption(int height) {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "屏幕高度 %1 pixels "),
                       {QString::number(height)});
}
inline Caption LoadedCaption(int count) {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "已加载图片数 : %1 "), {QString::number(count)});
}
inline Caption IndexCaption(int tag) {
    return FormCaption(QT_TRANSLATE_NOOP("TForm1", "选定的图片索引 : %1 "), {QString::number(tag)});
}
