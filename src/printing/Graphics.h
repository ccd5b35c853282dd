#pragma once
// The printer graphics of one print job: drawing on the current sheet of a page
// surface in points (72 per inch, y growing downward), with the state that printing
// code sets before it draws: font name, size and styles, colour, pen size and
// transparency. Text positions are the left end of the text and its baseline.
//
// TextFont names a face of the font table (platform/Fonts.h): "Times", "Arial", or ""
// for the page's default face; a TextSize of 0 selects the default size
// (kDefaultTextSize). The Graphics owns its surface: destroying it releases the
// surface, which ends the job.

#include "printing/PageSurface.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QString>

#include <memory>

class Graphics {
public:
    static constexpr double kDefaultTextSize = 12.0;

    explicit Graphics(std::unique_ptr<printing::PageSurface> surface);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Text and drawing state, read at every drawing call.
    QString TextFont;            // "" = the page's default face
    double TextSize = 0;         // points, 0 = default size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = Qt::black;
    int PenWidth = 1;
    int PenHeight = 1;
    double Transparency = 0;     // percent, 0 opaque
    // While true the drawing calls draw nothing; measuring still works. The page
    // engine sets it for the pages before the range chosen in the print dialog.
    bool Suppressed = false;

    // Printable area of the sheet, in points.
    double Width() const;
    double Height() const;
    // The page range chosen in the print dialog.
    int FirstPage() const;
    int LastPage() const;
    // Moves to a new sheet; false when the surface refused.
    bool NextPage();
    // True when the user asked to cancel the job (the platform's cancel keys).
    bool CancelRequested();

    // Text. wrapWidth 0 draws on one line; with a wrap width the text wraps there and
    // further lines follow at the line height; condense squeezes it onto one line of
    // that width instead.
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0,
                    bool condense = false);
    double StringWidth(const QString& text) const;
    // Height of the text wrapped at wrapWidth: lines x TextHeight (0 wraps nowhere
    // but at line breaks).
    double StringHeight(const QString& text, double wrapWidth) const;
    double TextAscent() const;
    // Line height of the current font.
    double TextHeight() const;

    // Shapes, with the pen and colour above.
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double w, double h);
    void FillRect(double x, double y, double w, double h);
    void DrawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH);
    void FillRoundRect(double x, double y, double w, double h, double ovalW, double ovalH);
    // The source part of the picture scaled into the target rectangle, with the
    // current Transparency.
    void DrawPicture(const QImage& picture, double x, double y, double w, double h,
                     double sx, double sy, double sw, double sh);
    void ClearRect(double x, double y, double w, double h);

    // The font the current settings select (for tests and measuring).
    QFont currentFont() const;
    printing::PageSurface* surface() const { return surface_.get(); }

private:
    QPainter* p() const;
    QPainter* drawing() const;  // p(), or nullptr while Suppressed
    std::unique_ptr<printing::PageSurface> surface_;
};
