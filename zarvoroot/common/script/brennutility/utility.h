#pragma once
// Conversion of a Gaussian mixture from its JSON source into the mixture file that
// GaussianMixtureModel::Load reads.
#include <string>

namespace zarvoroot::brennutility {

// Reads the JSON source ("means": lists of D numbers, "covars": lists of D lists of D numbers,
// "weights": numbers; other keys travel along) with the cached JSON loader and writes the mixture file,
// logging each mean's shape and then "finish". Nothing is written, and false is returned, when the source
// cannot be loaded or its means or covariances are not rectangular lists of numbers (an ERROR line).
bool GMM_Json2Tensor(const std::string& jsonfile, const std::string& tensorfile);

}  // namespace zarvoroot::brennutility
