# Debian 12 packages the game needs to build and run, those its tests add,
# and those the resource tools and the benchmarks add.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation)
TEST_PACKAGES=(xvfb xauth xdotool xclip openbox x11-utils imagemagick desktop-file-utils)
TOOL_PACKAGES=(libjpeg-dev libxcb-damage0-dev libxcb-xtest0-dev)
