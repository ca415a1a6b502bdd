#pragma once

#include <QProxyStyle>

// The application's style with a focus frame a keyboard user can see: a solid frame in the highlight
// colour around the focused button, glyph button or tab, and around a focused list or link label.
class FocusFrameStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusFrameStyle)

public:
    explicit FocusFrameStyle(const QString &baseStyle);

    // Wraps the application's style once; later calls do nothing.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
