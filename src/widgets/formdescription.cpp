/*
 * Reads the dynamic properties that controls carry and passes them to the controls' setters.
 * applyDescription visits the root and then every widget below it; for each one applyOne sets the
 * font and picks one apply function by the control's class. A property that is absent leaves the
 * control's present value alone. Colour and font texts go through colourFromSetting and
 * fontFromSetting, and decoded pictures stay in a cache shared by all images.
 */
#include "widgets/formdescription.h"

#include "widgets/fontfaces.h"
#include "widgets/jpegimage.h"
#include "widgets/talstatusbar.h"
#include "widgets/tcombobox.h"
#include "widgets/tcolorbutton.h"
#include "widgets/tgradlabel.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlistbox.h"
#include "widgets/tnewpanel.h"
#include "widgets/tscrollingcredits.h"
#include "widgets/tshape.h"
#include "widgets/tspeedbutton.h"
#include "widgets/tstringgrid.h"
#include "widgets/tveskhotlabel.h"
#include "widgets/tzirivform.h"
#include "widgets/widgetcolour.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace zev {

namespace {

QVariant prop(const QWidget *w, const char *name)
{
    return w->property(name);
}

bool has(const QWidget *w, const char *name)
{
    // An absent property gives an invalid QVariant, while an empty string is valid and so counts
    // as set. Names are case-sensitive, so "Font" does not meet QWidget's own "font" property.
    return prop(w, name).isValid();
}

QString str(const QWidget *w, const char *name)
{
    return prop(w, name).toString();
}

int colour(const QWidget *w, const char *name)
{
    // Goes through text, so a number stored as an integer property is parsed just like one written
    // as a string.
    return colourFromSetting(str(w, name));
}

QByteArray resourceBytes(const QString &path)
{
    QFile f(path);
    // A file that can't be opened gives the same empty array as an empty file; no error reaches
    // the caller.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

/// The picture is decoded once, however many images show it.
QImage picture(const QString &path)
{
    // Keyed by path and never emptied, so a file changed on disk is not read again, and the result
    // for an unreadable file is kept too. Returning the image by value is cheap, as QImage shares
    // its pixels until one copy is modified.
    static QHash<QString, QImage> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, decodeJpeg(resourceBytes(path)));
    return *it;
}

void setPaletteColour(QWidget *w, QPalette::ColorRole role, int c)
{
    // Changing a copy of the present palette keeps the other roles as they are, including those
    // set by an earlier call. Setting a role without naming a group changes it for the active,
    // inactive and disabled states alike.
    QPalette pal = w->palette();
    pal.setColor(role, qColorOf(c));
    w->setPalette(pal);
}

// Settings that any control may carry.
void applyCommon(QWidget *w)
{
    if (has(w, "Font"))
        w->setFont(fontFromSetting(str(w, "Font")));
}

void applyColorButton(TColorButton *b)
{
    if (has(b, "Caption"))
        b->SetCaption(str(b, "Caption"));
    if (has(b, "BevelSize"))
        b->SetBevelSize(prop(b, "BevelSize").toInt());
    if (has(b, "Color"))
        b->SetColor(colour(b, "Color"));
    if (has(b, "FontColor"))
        b->SetFontColor(colour(b, "FontColor"));
}

void applyPanel(TNewPanel *p)
{
    // Just the exact lower-case text "lowered" gives a lowered bevel; any other value, even an
    // empty one, gives a raised one.
    if (has(p, "BevelInner"))
        p->SetBevelInner(str(p, "BevelInner") == QLatin1String("lowered") ? TNewPanel::Bevel::Lowered
                                                                          : TNewPanel::Bevel::Raised);
    // A value that is not a number becomes 0 through toInt, here and in the other integer
    // settings.
    if (has(p, "BevelWidth"))
        p->SetBevelWidth(prop(p, "BevelWidth").toInt());
    if (has(p, "BorderWidth"))
        p->SetBorderWidth(prop(p, "BorderWidth").toInt());
    if (has(p, "BevelShadowColor"))
        p->SetBevelShadowColor(colour(p, "BevelShadowColor"));
    if (has(p, "BevelHighlightColor"))
        p->SetBevelHighlightColor(colour(p, "BevelHighlightColor"));
    if (has(p, "Color"))
        p->SetColor(colour(p, "Color"));
}

void applyGradLabel(TGradLabel *l)
{
    if (has(l, "Caption"))
        l->SetCaption(str(l, "Caption"));
    if (has(l, "FontColor"))
        l->SetFontColor(colour(l, "FontColor"));
    if (has(l, "OutlineColor"))
        l->SetOutlineColor(colour(l, "OutlineColor"));
}

void applyImage(TImage *i)
{
    if (has(i, "Stretch"))
        i->SetStretch(prop(i, "Stretch").toBool());
    // The property holds a path, not image data; picture() loads it or finds it in the cache.
    if (has(i, "Picture"))
        i->SetPicture(picture(str(i, "Picture")));
}

void applyHotLabel(TVeskHotLabel *l)
{
    if (has(l, "Caption"))
        l->SetCaption(str(l, "Caption"));
    if (has(l, "URL"))
        l->SetURL(str(l, "URL"));
    if (has(l, "FontColor"))
        l->SetFontColor(colour(l, "FontColor"));
    // Written in the same "Face|height|styles" form as the common Font setting, but handed to its
    // own setter.
    if (has(l, "HighlightFont"))
        l->SetHighlightFont(fontFromSetting(str(l, "HighlightFont")));
    if (has(l, "HighlightFontColor"))
        l->SetHighlightFontColor(colour(l, "HighlightFontColor"));
}

void applyCredits(TScrollingCredits *c)
{
    if (has(c, "CreditsFont"))
        c->SetCreditsFont(fontFromSetting(str(c, "CreditsFont")));
    if (has(c, "CreditsFontColor"))
        c->SetCreditsFontColor(colour(c, "CreditsFontColor"));
    if (has(c, "BackgroundColor"))
        c->SetBackgroundColor(colour(c, "BackgroundColor"));
    if (has(c, "BorderColor"))
        c->SetBorderColor(colour(c, "BorderColor"));
    if (has(c, "ShowBorder"))
        c->SetShowBorder(prop(c, "ShowBorder").toBool());
    // Credits is the path of a UTF-8 text file, which is read whole; an unreadable file sets an
    // empty text.
    if (has(c, "Credits"))
        c->SetCreditsText(QString::fromUtf8(resourceBytes(str(c, "Credits"))));
    if (has(c, "Interval"))
        c->SetInterval(prop(c, "Interval").toInt());
    // Comes last, so that the fonts, colours, text and interval are already in place when
    // animation is switched on.
    if (has(c, "Animate"))
        c->SetAnimate(prop(c, "Animate").toBool());
}

void applyStatusBar(TALStatusBar *s)
{
    if (has(s, "BorderWidth"))
        s->SetBorderWidth(prop(s, "BorderWidth").toInt());
    if (has(s, "SizeGrip"))
        s->SetSizeGrip(prop(s, "SizeGrip").toBool());
    if (has(s, "Color"))
        s->SetColor(colour(s, "Color"));
    if (has(s, "FontColor"))
        s->SetFontColor(colour(s, "FontColor"));
    // Any value other than "alBottom" switches bottom alignment off, while an absent property
    // leaves it alone.
    if (has(s, "Align"))
        s->SetAlignBottom(str(s, "Align") == QLatin1String("alBottom"));
    if (has(s, "PanelWidths")) {
        // The number of parts is the number of panels, so the count is set before the widths are
        // filled in by index. "100,50,200" makes three panels of those widths. An empty text still
        // splits into one empty part, which makes one panel of width 0.
        const QStringList widths = str(s, "PanelWidths").split(QLatin1Char(','));
        s->SetPanels(int(widths.size()));
        for (int i = 0; i < widths.size(); ++i)
            s->SetPanelWidth(i, widths[i].toInt());
    }
}

void applyGrid(TStringGrid *g)
{
    // The column and row counts go in before FixedRows, so the fixed rows are set on a grid that
    // already has its described size.
    if (has(g, "ColCount"))
        g->SetColCount(prop(g, "ColCount").toInt());
    if (has(g, "RowCount"))
        g->SetRowCount(prop(g, "RowCount").toInt());
    if (has(g, "FixedRows"))
        g->SetFixedRows(prop(g, "FixedRows").toInt());
    if (has(g, "DefaultColWidth"))
        g->SetDefaultColWidth(prop(g, "DefaultColWidth").toInt());
    if (has(g, "GridLineWidth"))
        g->SetGridLineWidth(prop(g, "GridLineWidth").toInt());
    if (has(g, "Color"))
        g->SetColor(colour(g, "Color"));
    if (has(g, "FixedColor"))
        g->SetFixedColor(colour(g, "FixedColor"));
    if (has(g, "FontColor"))
        g->SetFontColor(colour(g, "FontColor"));
}

void applyListBox(TListBox *l)
{
    if (has(l, "Sorted"))
        l->SetSorted(prop(l, "Sorted").toBool());
    if (has(l, "ItemHeight"))
        l->SetItemHeight(prop(l, "ItemHeight").toInt());
    if (has(l, "Color"))
        l->SetColor(colour(l, "Color"));
    if (has(l, "FontColor"))
        l->SetFontColor(colour(l, "FontColor"));
}

void applyComboBox(TComboBox *c)
{
    if (has(c, "Sorted"))
        c->SetSorted(prop(c, "Sorted").toBool());
    if (has(c, "DropDownCount"))
        c->SetDropDownCount(prop(c, "DropDownCount").toInt());
    if (has(c, "ItemHeight"))
        c->SetItemHeight(prop(c, "ItemHeight").toInt());
    if (has(c, "Text"))
        c->SetText(str(c, "Text"));
    if (has(c, "Color"))
        c->SetColor(colour(c, "Color"));
    if (has(c, "FontColor"))
        c->SetFontColor(colour(c, "FontColor"));
}

void applyLabel(TLabel *l)
{
    // This setter takes a QColor, so the toolkit value is converted first; the text colour below
    // goes through the palette instead.
    if (has(l, "Color"))
        l->SetColor(qColorOf(colour(l, "Color")));
    if (has(l, "FontColor"))
        setPaletteColour(l, QPalette::WindowText, colour(l, "FontColor"));
    if (has(l, "AutoSize"))
        l->SetAutoSize(prop(l, "AutoSize").toBool());
}

void applyStandard(QWidget *w)
{
    // Handles the controls that applyOne has no branch for. Each match returns at once, and a
    // widget of any other class falls through with nothing more than its common font applied.
    if (auto *s = qobject_cast<TShape *>(w)) {
        if (has(s, "Color"))
            s->SetColor(qColorOf(colour(s, "Color")));
        return;
    }
    if (auto *b = qobject_cast<TSpeedButton *>(w)) {
        if (has(b, "Caption"))
            b->SetCaption(str(b, "Caption"));
        // The caption colour goes into the ButtonText role, unlike the check box below, which uses
        // WindowText.
        if (has(b, "FontColor"))
            setPaletteColour(b, QPalette::ButtonText, colour(b, "FontColor"));
        if (has(b, "Flat"))
            b->SetFlat(prop(b, "Flat").toBool());
        return;
    }
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        if (has(c, "Caption"))
            c->setText(str(c, "Caption"));
        if (has(c, "Checked"))
            c->setChecked(prop(c, "Checked").toBool());
        if (has(c, "Color")) {
            // A button fills with the Button role unless told otherwise; the box's colour is
            // its whole background, behind the mark and the caption alike.
            c->setBackgroundRole(QPalette::Window);
            // Qt does not fill a child widget's background by itself unless this is on, so the
            // Window colour set next might not show.
            c->setAutoFillBackground(true);
            setPaletteColour(c, QPalette::Window, colour(c, "Color"));
        }
        if (has(c, "FontColor"))
            setPaletteColour(c, QPalette::WindowText, colour(c, "FontColor"));
        return;
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (has(e, "ReadOnly"))
            e->setReadOnly(prop(e, "ReadOnly").toBool());
        // A line edit paints its field with Base and its text with Text, so the Window roles used
        // for the check box would not colour them.
        if (has(e, "Color"))
            setPaletteColour(e, QPalette::Base, colour(e, "Color"));
        if (has(e, "FontColor"))
            setPaletteColour(e, QPalette::Text, colour(e, "FontColor"));
        return;
    }
}

// The window's own settings: its outer size, border icons and placement at showing.
void applyForm(TZirivForm *f)
{
    // The size is applied as a pair; a width or a height alone is ignored.
    if (has(f, "Width") && has(f, "Height"))
        f->SetDesignedOuterSize(QSize(prop(f, "Width").toInt(), prop(f, "Height").toInt()));
    if (has(f, "BorderIcons")) {
        // Icons not listed are switched off: "biSystemMenu,biMinimize" passes true, true, false,
        // and an empty text turns off all three. Names must match exactly, and a space after a
        // comma would spoil the match because the parts are not trimmed.
        const QStringList icons = str(f, "BorderIcons").split(QLatin1Char(','), Qt::SkipEmptyParts);
        f->SetBorderIcons(icons.contains(QLatin1String("biSystemMenu")), icons.contains(QLatin1String("biMinimize")),
                          icons.contains(QLatin1String("biMaximize")));
    }
    // Any text other than "poDesktopCenter" selects the designed position.
    if (has(f, "Position"))
        f->SetPosition(str(f, "Position") == QLatin1String("poDesktopCenter") ? TZirivForm::Position::DesktopCenter
                                                                              : TZirivForm::Position::Designed);
}

void applyOne(QWidget *w)
{
    // The font is set for every class, before the class's own settings. After that the first cast
    // that succeeds decides, so a class derived from another in this chain must be tested before
    // its base, or it would get the base's settings alone.
    applyCommon(w);
    if (auto *sg = qobject_cast<TStringGrid *>(w))
        applyGrid(sg);
    else if (auto *lb = qobject_cast<TListBox *>(w))
        applyListBox(lb);
    else if (auto *cb = qobject_cast<TComboBox *>(w))
        applyComboBox(cb);
    else if (auto *b = qobject_cast<TColorButton *>(w))
        applyColorButton(b);
    else if (auto *p = qobject_cast<TNewPanel *>(w))
        applyPanel(p);
    else if (auto *g = qobject_cast<TGradLabel *>(w))
        applyGradLabel(g);
    else if (auto *i = qobject_cast<TImage *>(w))
        applyImage(i);
    else if (auto *h = qobject_cast<TVeskHotLabel *>(w))
        applyHotLabel(h);
    else if (auto *c = qobject_cast<TScrollingCredits *>(w))
        applyCredits(c);
    else if (auto *s = qobject_cast<TALStatusBar *>(w))
        applyStatusBar(s);
    else if (auto *l = qobject_cast<TLabel *>(w))
        applyLabel(l);
    else if (auto *f = qobject_cast<TZirivForm *>(w))
        applyForm(f);
    else
        applyStandard(w);
}

} // namespace

QFont fontFromSetting(const QString &setting)
{
    // "Arial|13|bi" gives Arial at 13 pixels, bold and italic. value() returns an empty string for
    // a missing part, so "Arial" alone gives height 0, which faceFont takes as no pixel size to
    // set, and no styles. The style letters must be lower case.
    const QStringList parts = setting.split(QLatin1Char('|'));
    const QString styles = parts.value(2);
    return faceFont(parts.value(0), parts.value(1).toInt(), styles.contains(QLatin1Char('b')),
                    styles.contains(QLatin1Char('i')), styles.contains(QLatin1Char('u')));
}

int colourFromSetting(const QString &setting)
{
    // The conversion reorders the bytes: "#FF0000" is red and becomes 255, since red sits in the
    // low byte of a toolkit value.
    if (setting.startsWith(QLatin1Char('#')))
        return colourOf(QColor::fromString(setting));
    // Read at each call, so a system colour name gives the palette's colour at that moment. The
    // result is a fixed number, and a control keeps it when the palette changes later unless the
    // description is applied again.
    const QPalette pal = QApplication::palette();
    if (setting == QLatin1String("clInfoBk"))
        return colourOf(pal.color(QPalette::ToolTipBase));
    if (setting == QLatin1String("clWindowText"))
        return colourOf(pal.color(QPalette::WindowText));
    if (setting == QLatin1String("clBtnFace"))
        return colourOf(pal.color(QPalette::Button));
    if (setting == QLatin1String("clWindow"))
        return colourOf(pal.color(QPalette::Base));
    // Anything else is read as a decimal toolkit colour value. An unknown name does not parse and
    // so gives 0, which is black.
    return setting.toInt();
}

void applyDescription(QWidget *root)
{
    applyOne(root);
    // The search goes through all levels, not just direct children. The list is taken after the
    // root's own settings are applied, and widgets created by the setters in the loop are not
    // visited.
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *w : children)
        applyOne(w);
}

} // namespace zev
