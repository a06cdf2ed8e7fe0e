// The worksheet's character colours, kept beside the Qt document rather than in its
// character formats: a format change would be an edit, which would enter the undo history
// and mark the document modified. The colours follow the text through every edit and are
// shown as layout formats of the blocks on screen, set just before they are painted, so a
// long worksheet costs nothing for the lines nobody sees.
#pragma once

#include <QObject>
#include <memory>
#include <QTextLayout>
#include <optional>
#include <vector>

#include "platform/qt/colour_buffer.h"
#include "platform/text_editor.h"

class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

namespace orvella::platform {

class ColourLayer : public QObject {
  Q_OBJECT

 public:
  explicit ColourLayer(QPlainTextEdit& edit);

  TextColor ColorAt(int position) const;
  // Positions are document positions; the range is clamped.
  void SetColor(int from, int to, TextColor color);
  // Text inserted at `position` next takes this colour, instead of the colour before it.
  void SetInsertionColor(int position, TextColor color);

  // The document's whole text is new: every character in the automatic colour.
  void Reset();

  // An edit replaced `removed` characters at `position` by `added` new ones.
  void Replace(int position, int removed, int added);

  // True while the layout is being told of new formats: the document then reports a change
  // that is no edit.
  bool Applying() const { return applying_; }

  // Brings the formats of the blocks on screen up to date with their colours.
  void Flush();

  // A copy of the document with the colours as character formats, for paper: the layout
  // formats of the screen do not travel with a copy.
  std::unique_ptr<QTextDocument> ColouredCopy() const;

  // The runs of one block that are not automatic, as character formats.
  QList<QTextLayout::FormatRange> FormatsOf(const QTextBlock& block) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Colours of [from, to) changed; the range shifts with later edits until it is shown.
  void Changed(int from, int to);
  void ApplyFormats(const QTextBlock& block);

  QPlainTextEdit& edit_;
  QTextDocument& document_;
  ColourBuffer colors_;  // one per document position
  std::optional<int> insertionPosition_;
  TextColor insertionColor_ = kAutomaticColor;
  bool applying_ = false;
  // Positions whose colours changed since the last Flush (-1: none). With the same lines on
  // screen as then, only the blocks they touch need new formats.
  int changedFrom_ = -1;
  int changedTo_ = -1;
  bool updateRequested_ = false;
  int flushedFirstBlock_ = -1;
  int flushedHeight_ = -1;
};

}  // namespace orvella::platform
