// Compile-only: public signatures of MIDP 2.0 (JSR 118); the bodies never run.
package javax.microedition.lcdui;

public class Graphics {
    public static final int HCENTER = 1;
    public static final int VCENTER = 2;
    public static final int LEFT = 4;
    public static final int RIGHT = 8;
    public static final int TOP = 16;
    public static final int BOTTOM = 32;
    public static final int BASELINE = 64;
    public static final int SOLID = 0;
    public static final int DOTTED = 1;

    Graphics() {
    }

    public void setColor(int RGB) {
        throw new RuntimeException();
    }

    public void setColor(int red, int green, int blue) {
        throw new RuntimeException();
    }

    public void setFont(Font font) {
        throw new RuntimeException();
    }

    public Font getFont() {
        throw new RuntimeException();
    }

    public void setClip(int x, int y, int width, int height) {
        throw new RuntimeException();
    }

    public void clipRect(int x, int y, int width, int height) {
        throw new RuntimeException();
    }

    public void translate(int x, int y) {
        throw new RuntimeException();
    }

    public void drawLine(int x1, int y1, int x2, int y2) {
        throw new RuntimeException();
    }

    public void drawRect(int x, int y, int width, int height) {
        throw new RuntimeException();
    }

    public void fillRect(int x, int y, int width, int height) {
        throw new RuntimeException();
    }

    public void drawString(String str, int x, int y, int anchor) {
        throw new RuntimeException();
    }

    public void drawImage(Image img, int x, int y, int anchor) {
        throw new RuntimeException();
    }

    public void drawRegion(Image src, int x_src, int y_src, int width, int height, int transform,
                           int x_dest, int y_dest, int anchor) {
        throw new RuntimeException();
    }
}
