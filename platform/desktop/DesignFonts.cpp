#include "platform/desktop/DesignFonts.h"

#include <QFont>
#include <QWidget>

namespace {

void toPixels(QWidget *widget) {
    QFont font = widget->font();
    if (font.pointSizeF() > 0) {
        font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
        widget->setFont(font);
    }
}

} // namespace

void useDesignPixelFonts(QWidget *form) {
    toPixels(form);
    // Children without a font of their own inherit the form's, already in pixels.
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->testAttribute(Qt::WA_SetFont))
            toPixels(child);
    }
}
