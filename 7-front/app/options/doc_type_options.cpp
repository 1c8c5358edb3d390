/*
 * Maps a document type to its options record; unlisted types, such as 2, get 5.
 */
#include "7-front/app/options/doc_type_options.h"

int DocTypeOptionsIndex(int docType) {
  switch (docType) {
    case 6:
    case 7:
      return 0;
    case 0:
    case 1:
      return 1;
    case 3:
    case 4:
      return 2;
    case 5:
      return 3;
    case 10:
      return 4;
    default:
      return 5;
  }
}
