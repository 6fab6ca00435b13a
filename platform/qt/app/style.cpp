// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

namespace platform::qt {
namespace {

// An icon of the base style, asked of it only when it is first needed.
class DeferredStandardIcon final : public QIconEngine {
public:
    // Stores only the request, so making the icon reads nothing; the style is kept by address and
    // must outlive this engine and its clones.
    DeferredStandardIcon(const QStyle& style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(&style), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The ratio keeps the arrow sharp on dense screens: a 16x16 rectangle at ratio 2 gets a
        // pixmap of up to 32x32 pixels. Without a device, 1.0 stands in.
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, icon().pixmap(rect.size(), ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The size comes in device pixels but QIcon::pixmap wants logical ones: 32x32 at scale 2
        // is asked for as 16x16 with ratio 2.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // The copy takes made_ and icon_ along: cloned before the first use, it asks the style for
    // itself later; cloned after, it shares the icon already read.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    // The base style has this icon: no need to read it to know.
    bool isNull() override { return false; }

private:
    // Every drawing or size query comes through here, so even asking for the available sizes loads
    // the icon.
    const QIcon& icon() {
        if (!made_) {
            QStyleOption option;
            option.direction = direction_;
            icon_ = style_->standardIcon(which_, &option);
            // A flag rather than a test of icon_, so that a null icon from the style is not asked
            // for again at each paint.
            made_ = true;
        }
        return icon_;
    }

    const QStyle* style_;  // the application's base style, which lives as long as the application
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool made_ = false;
    QIcon icon_;
};

}  // namespace

QtApplicationStyle::QtApplicationStyle(QStyle* base) : QProxyStyle(base) {}

QIcon QtApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Settled now, since the option and the widget may be gone by the time the icon is drawn. The
    // option's direction wins over the widget's, and the application's serves when neither is
    // given.
    Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    if (option != nullptr) direction = option->direction;
    else if (widget != nullptr) direction = widget->layoutDirection();
    return QIcon(new DeferredStandardIcon(*baseStyle(), standardIcon, direction));
}

void InstallApplicationStyle() {
    // Without this check a second call would stack one proxy on another, and ApplicationBaseStyle
    // would return the inner proxy.
    if (dynamic_cast<QtApplicationStyle*>(QApplication::style()) != nullptr) return;
    // The proxy becomes the parent of the current style before setStyle replaces it, so the old
    // style lives on as the base instead of being deleted.
    QApplication::setStyle(new QtApplicationStyle(QApplication::style()));
}

QStyle* ApplicationBaseStyle() {
    QStyle* style = QApplication::style();
    // Peels off one layer only, which is enough because InstallApplicationStyle never wraps its
    // own style.
    if (auto* own = dynamic_cast<QtApplicationStyle*>(style)) return own->baseStyle();
    return style;
}

}  // namespace platform::qt
