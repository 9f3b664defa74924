// The suggestion windows' drafts: what the user typed, kept by a quit that
// may not ask, and given back to the window of its kind when it next opens.
#include "suggest/SuggestionWindow.h"

#include "suggest/SuggestContext.h"

std::optional<SuggestionDraft> SuggestionWindow::Draft() const
{
    if (!HoldsTypedText())
        return std::nullopt;
    SuggestionDraft draft;
    draft.word = SuggestionForm::text(WordtoTranslate());
    draft.translation = SuggestionForm::text(WordTranslate());
    draft.keys = SuggestionForm::text(Keys());
    AddToDraft(draft);
    return draft;
}

bool SuggestionWindow::RestoreDraft()
{
    const QString path = SuggestContext::current().draftsPath;
    if (path.isEmpty())
        return false;
    const std::optional<SuggestionDraft> draft = SuggestionDrafts::take(path, DraftKind());
    if (!draft)
        return false;
    ApplyDraft(*draft);
    return true;
}

void SuggestionWindow::ApplyDraft(const SuggestionDraft& draft)
{
    const std::pair<QWidget*, QString> fields[] = {
        {WordtoTranslate(), draft.word}, {WordTranslate(), draft.translation}, {Keys(), draft.keys}};
    // Counted as typed: closing asks again before it is lost.
    for (const auto& [field, text] : fields)
        SuggestionForm::setTypedText(field, text);
    FieldsBlack();
}

void SuggestionWindow::DropKeptDraft()
{
    const QString path = SuggestContext::current().draftsPath;
    if (!path.isEmpty())
        SuggestionDrafts::take(path, DraftKind());
}
