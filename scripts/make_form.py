#!/usr/bin/env python3
"""Writes resources/tryventrow.ui, the main window's description, from the tables below.

Standard settings (geometry, visibility) are Designer properties; the components' own settings
are dynamic properties that the window applies after building its controls (see
src/widgets/formdescription.cpp). Controls are listed bottom to top: a later sibling is stacked
above an earlier one. Places are (left, top, width, height) in the parent's client area.
"""
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "tryventrow.ui")

YELLOW = "#FFFF00"
PALE_YELLOW = "#FFFF90"
AMBER = "#FFC800"
WHITE = "#FFFFFF"
BLACK = "#000000"
INFO_BK = "clInfoBk"
WINDOW_TEXT = "clWindowText"

HEADERS = {
    "TStringGrid": "widgets/tstringgrid.h",
    "TListBox": "widgets/tlistbox.h",
    "TComboBox": "widgets/tcombobox.h",
    "TColorButton": "widgets/tcolorbutton.h",
    "TNewPanel": "widgets/tnewpanel.h",
    "TGradLabel": "widgets/tgradlabel.h",
    "TScrollingCredits": "widgets/tscrollingcredits.h",
    "TVeskHotLabel": "widgets/tveskhotlabel.h",
    "TALStatusBar": "widgets/talstatusbar.h",
    "TShape": "widgets/tshape.h",
    "TLabel": "widgets/tlabel.h",
    "TImage": "widgets/timage.h",
    "TSpeedButton": "widgets/tspeedbutton.h",
}

LINK_CAPTION = "www.zevrolan.example"
# The same address with its scheme, as the desktop's opener needs it.
LINK_URL = "https://www.zevrolan.example/"


# The window's outer size, frame included; its client area is CLIENT.
OUTER = (1346, 811)
CLIENT = (1330, 773)


def hint(*lines):
    return "\r\n".join(lines)


def w(cls, name, place, children=(), **props):
    return {"cls": cls, "name": name, "place": place, "children": list(children), "props": props}


# Floating panels share these settings.
PANEL = dict(BevelInner="lowered", BevelWidth=6, BorderWidth=4, BevelShadowColor=BLACK,
             BevelHighlightColor=BLACK, Color=INFO_BK)
VALUE = dict(Font="Arial|21|bu", FontColor=WHITE, Hint=hint("DoubleClick to Copy", "to ClipBoard"),
             Caption="User Name")
HEADING = dict(Font="Arial|24|bi", FontColor=YELLOW)
# Speed buttons with a raised face (not flat).
SPEED = dict(Font="Arial Black|15|", FontColor=WINDOW_TEXT, Flat=False)
BUTTON = dict(BevelSize=6, Color=YELLOW, Font="Arial Black|15|", FontColor=BLACK)
SMALL_BUTTON = dict(BevelSize=6, Font="Arial Black|19|", FontColor=WINDOW_TEXT)


def colour_buttons():
    rows = [("button2", 8, "&Add Row", hint("Add Row", "to Grid")),
            ("button1", 120, "&Search ", hint("Search Grid")),
            ("button3", 232, "Ho&me", hint("Top of Grid")),
            ("button4", 344, "&End", hint("End of Grid")),
            ("disp", 456, "&Browse", hint("Browse for", "Zevrolan")),
            ("openbutt", 568, "&Open", hint("Open Text Type", "Files")),
            ("erase", 680, "&Clear", hint("Option to", "Empty Grid")),
            ("helpbutt", 792, "&Help", hint("Show Help", "On/Off"))]
    return [w("TColorButton", n, (left, 8, 113, 65), Caption=c, Hint=h, **BUTTON) for n, left, c, h in rows]


def info_panel():
    labels = [
        ("GradLabel1", (54, 23, 306, 42), "Zevrolan", dict(Font="Arial|32|bi", FontColor=YELLOW)),
        ("GradLabel7", (151, 63, 98, 34), "Version 1.0", dict(Font="Arial|16|b", FontColor=WHITE)),
        ("GradLabel3", (47, 95, 226, 34), "User Name", HEADING),
        ("usernom", (47, 135, 322, 34), None, VALUE),
        ("GradLabel4", (47, 175, 274, 34), "NetWork Address", HEADING),
        ("netname", (48, 215, 313, 34), None, VALUE),
        ("GradLabel6", (47, 263, 290, 34), "M.A.C. Address", HEADING),
        ("mack", (48, 305, 281, 34), None, VALUE),
        ("GradLabel8", (47, 351, 290, 34), "IP Address", HEADING),
        ("ippy", (47, 393, 281, 34), None, VALUE),
        ("GradLabel2", (79, 447, 98, 34), "Close in", dict(Font="Arial|24|b", FontColor=YELLOW)),
        ("label5", (180, 447, 53, 33), "[10]", dict(Font="Arial|24|b", FontColor=WHITE)),
        ("GradLabel5", (246, 447, 138, 34), "Seconds", dict(Font="Arial|24|b", FontColor=YELLOW)),
    ]
    children = [w("TImage", "Image2", (16, 16, 368, 505), Picture=":/picture.jpg", Stretch=True)]
    for name, place, caption, props in labels:
        p = dict(props)
        if caption is not None:
            p["Caption"] = caption
        p["OutlineColor"] = BLACK
        children.append(w("TGradLabel", name, place, **p))
    children.append(w("TVeskHotLabel", "Linkme", (28, 482, 347, 30), Caption=LINK_CAPTION, URL=LINK_URL,
                      Font="Arial Black|21|u", FontColor=WHITE, HighlightFont="Arial Black|21|u",
                      HighlightFontColor=YELLOW, Hint=hint("Author's WebSite")))
    return w("TNewPanel", "strut", (408, 0, 400, 537), children, Font="Arial Black|29|", **PANEL)


def speed_buttons_low():
    rows = [("SpeedButton1", (896, 676, 81, 38), "Des&k", hint("DeskTop", "Items"), None),
            ("SpeedButton2", (976, 676, 73, 38), "&Docs", hint("Documents", "List"), None),
            ("SpeedButton3", (1048, 676, 65, 38), "&Fonts", hint("Installed", "Fonts"), None),
            ("SpeedButton4", (1112, 676, 65, 38), "Fa&vs", hint("Favorites List"), None),
            ("SpeedButton5", (1176, 676, 65, 38), "Star&t", hint("Start Up Items"), None),
            ("SpeedButton6", (1241, 676, 81, 38), "Fo&lder", hint("Display Files", "in any Folder"),
             "Arial Black|13|")]
    out = []
    for name, place, caption, h, font in rows:
        p = dict(SPEED)
        if font:
            p["Font"] = font
        out.append(w("TSpeedButton", name, place, Caption=caption, Hint=h, **p))
    return out


def form():
    list_props = dict(Color=AMBER, Font="Arial Black|19|", FontColor=WINDOW_TEXT, ItemHeight=27)
    drawn = [
        w("TShape", "Shape5", (0, 670, 233, 51), Color=BLACK),
        w("TShape", "Shape4", (806, 670, 522, 49), Color=BLACK),
        w("TShape", "Shape3", (928, 549, 385, 57), Color=BLACK),
        w("TShape", "Shape2", (0, 624, 1329, 41), Color=BLACK),
        w("TShape", "Shape1", (912, 536, 417, 80), Color=BLACK),
        w("TLabel", "Label1", (8, 681, 0, 27), AutoSize=True, Color=PALE_YELLOW,
          Font="Arial Black|19|b", FontColor=BLACK),
        w("TLabel", "Label2", (10, 631, 1310, 27), AutoSize=False, Color=PALE_YELLOW,
          Font="Arial Black|19|", FontColor=BLACK),
        w("TImage", "Image1", (919, 542, 404, 68), Picture=":/picture.jpg", Stretch=True),
        *speed_buttons_low()[:6],
        w("TShape", "Shape6", (306, 670, 450, 51), Color=BLACK),
        w("TSpeedButton", "SpeedButton7", (815, 676, 81, 38), Caption="Sea&rch", Hint=hint("Search List"),
          **SPEED),
        w("TShape", "Shape7", (920, 544, 401, 38), Color=BLACK),
        w("TGradLabel", "GRAD", (922, 549, 377, 33), Caption="Information", Font="Arial|21|bu",
          FontColor=YELLOW, OutlineColor=BLACK, Hint=hint("DoubleClick for", "Information On/Off")),
    ]
    windowed = [
        w("TStringGrid", "stringgrid1", (0, -8, 1329, 529), ColCount=8, RowCount=50, FixedRows=1,
          DefaultColWidth=200, GridLineWidth=3, Color=WHITE, FixedColor=PALE_YELLOW,
          Font="Arial Black|15|", FontColor=BLACK),
        w("TNewPanel", "NewPanel1", (0, 537, 910, 79), colour_buttons(), BevelWidth=5, BorderWidth=3,
          BevelShadowColor=BLACK, BevelHighlightColor=BLACK),
        w("TListBox", "lister", (736, 280, 353, 201), Visible=False, ItemHeight=22),
        w("TNewPanel", "Newpie", (744, 38, 561, 467), [
            w("TListBox", "displist", (16, 16, 529, 435), Sorted=True, **list_props),
            w("TListBox", "second", (16, 16, 529, 435), Sorted=False, **list_props),
        ], Visible=False, **PANEL),
        w("TNewPanel", "HelpPan", (4, 38, 561, 467), [
            w("TScrollingCredits", "helper", (16, 16, 529, 433), Credits=":/help.txt",
              CreditsFont="Arial Black|16|", CreditsFontColor=BLACK, BackgroundColor=AMBER,
              BorderColor=BLACK, ShowBorder=True, Animate=True, Interval=50),
        ], Visible=False, **PANEL),
        w("QCheckBox", "Sound", (1211, 548, 102, 31), Caption="So&und", Hint=hint("Confirmatory", "Sounds"),
          Color=BLACK, Font="Arial|21|b", FontColor=YELLOW, Checked=False),
        w("QLineEdit", "Edit1", (920, 584, 401, 30), ReadOnly=True, Color=BLACK, Font="Arial Black|15|",
          FontColor=YELLOW),
        w("TComboBox", "Combo", (314, 679, 433, 31), Sorted=True, DropDownCount=12, ItemHeight=23,
          Text="Stored Folder Paths", Color=PALE_YELLOW, Font="Arial Black|16|", FontColor=WINDOW_TEXT),
        w("TColorButton", "speaker", (261, 675, 41, 41), Caption="&N",
          Hint=hint("Narrate Text in Yellow", "Details Bar"), **SMALL_BUTTON),
        w("TColorButton", "dismiss", (761, 675, 41, 41), Caption="&X", Hint=hint("Close Panel"),
          **SMALL_BUTTON),
        info_panel(),
        w("QLineEdit", "Edit2", (816, 720, 209, 30), Visible=False),
        w("TALStatusBar", "stat", (0, 725, 1330, 48), BorderWidth=4, SizeGrip=True, Color=AMBER,
          Font="Arial Black|20|", FontColor=WINDOW_TEXT, PanelWidths="370,160,176,60", Align="alBottom"),
    ]
    return drawn + windowed


# Hidden controls are skipped by the focus chain; panels pass the focus to their children.
TAB_ORDER = ["stringgrid1", "lister", "displist", "second",
             "button2", "button1", "button3", "button4", "disp", "erase", "helpbutt", "openbutt",
             "Sound", "Edit1", "strut", "Combo", "speaker", "dismiss", "Edit2"]

MENU = [("GridColour1", "Grid Colour"), ("FixedRow1", "Fixed Row Colour"), ("FontColour1", "Font Colour"),
        ("DefaultColor1", "Default Colours"), ("EditTitlesOnOff1", "Edit Titles On/Off"),
        ("InsertRow1", "Insert Row"), ("DeleteRow1", "Delete Row")]


def value_xml(v):
    if isinstance(v, bool):
        return "<bool>%s</bool>" % ("true" if v else "false")
    if isinstance(v, int):
        return "<number>%d</number>" % v
    return "<string>%s</string>" % escape(v, {"\r": "&#13;", "\n": "&#10;"})


def widget_xml(node, indent, used):
    used.add(node["cls"])
    pad = " " * indent
    out = ['%s<widget class="%s" name="%s">' % (pad, node["cls"], node["name"])]
    x, y, wd, ht = node["place"]
    out.append('%s <property name="geometry"><rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height>'
               '</rect></property>' % (pad, x, y, wd, ht))
    props = dict(node["props"])
    if props.pop("Visible", True) is False:
        out.append('%s <property name="visible"><bool>false</bool></property>' % pad)
    for key, val in props.items():
        out.append('%s <property name="%s" stdset="0">%s</property>' % (pad, key, value_xml(val)))
    for child in node["children"]:
        out.extend(widget_xml(child, indent + 1, used))
    out.append("%s</widget>" % pad)
    return out


def main():
    used = set()
    body = []
    for node in form():
        body.extend(widget_xml(node, 2, used))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Generated by scripts/make_form.py: edit the tables there and run it again. -->",
             '<ui version="4.0">', " <class>Form1</class>", ' <widget class="QWidget" name="Form1">',
             '  <property name="geometry"><rect><x>0</x><y>0</y><width>%d</width><height>%d</height>'
             '</rect></property>' % CLIENT,
             '  <property name="windowTitle"><string>Zevrolan</string></property>',
             # The geometry above is the client area; the outer size includes the frame.
             '  <property name="Width" stdset="0"><number>%d</number></property>' % OUTER[0],
             '  <property name="Height" stdset="0"><number>%d</number></property>' % OUTER[1],
             '  <property name="BorderIcons" stdset="0"><string>biSystemMenu,biMinimize</string></property>',
             '  <property name="Position" stdset="0"><string>poDesktopCenter</string></property>',
             '  <property name="Font" stdset="0"><string>Arial|19|b</string></property>',
             '  <property name="FontColor" stdset="0"><string>clWindowText</string></property>']
    lines += body
    for name, text in MENU:
        lines.append('  <action name="%s"><property name="text"><string>%s</string></property></action>'
                     % (name, escape(text)))
    lines.append(" </widget>")
    lines.append(" <customwidgets>")
    for cls in sorted(c for c in used if c in HEADERS):
        lines.append("  <customwidget><class>%s</class><extends>QWidget</extends><header>%s</header>"
                     "</customwidget>" % (cls, HEADERS[cls]))
    lines.append(" </customwidgets>")
    lines.append(" <tabstops>")
    for name in TAB_ORDER:
        lines.append("  <tabstop>%s</tabstop>" % name)
    lines.append(" </tabstops>")
    lines.append(" <resources/>")
    lines.append(" <connections/>")
    lines.append("</ui>")
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
