// What ThreadSanitizer cannot see in a build with -fsanitize=thread (build-tsan): Qt and Embree are
// not built with it, so the hand-overs inside them are invisible: events posted with
// QCoreApplication::postEvent and Qt's own queued events, QThread's start, finish and wait, and
// Embree's task threads reading the device settings written before they started. Races in our own
// code, such as a pixel write without the image lock, are still reported.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libembree3.so\n"
           "called_from_lib:libembree3.so\n"
           "race:libtbb.so\n"
           "race:QWaitCondition\n"
           "race:QThread\n"
           "race:rtcNewDevice\n"
           "race:QCoreApplication::notifyInternal2\n"
           "race:std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::compare\n";
}
