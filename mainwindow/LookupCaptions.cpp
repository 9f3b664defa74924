// The look-up's captions, from the interface language's texts.
#include "mainwindow/LookupCaptions.h"

#include "lookup/LookupRequest.h"
#include "ui/Locales.h"

BookCaptions DictionaryCaptions()
{
    // The same chooser popup texts name the built-in dictionaries in the list and in the result.
    return {.phraseBook = Locales::kMainWDchooseDictFilePOP2(), .mainDictionary = Locales::kMainWDchooseDictFilePOP3()};
}

void SetResultCaptions(LookupRequest& request)
{
    const BookCaptions books = DictionaryCaptions();
    // Only the four caption fields are written; the rest of request stays as it was.
    request.googleSearch = Locales::kGoogleSearch();
    request.imagesSearch = Locales::kGoogleImagesSearch();
    request.phraseBookCaption = books.phraseBook;
    request.mainDictionaryCaption = books.mainDictionary;
}
