// Boost.URL's compiled part, for builds that have its headers but not its library.
#include <boost/url/src.hpp>
